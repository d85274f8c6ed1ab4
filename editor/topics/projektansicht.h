#pragma once

#include "editor/core/openproject.h"

namespace editor {

// What the topic dialogs use of the main window and its open project.
class Projektansicht
{
public:
    virtual editor::OpenProject &offenesProjekt() = 0;

    // Speichern: the view written over Projektdatei. False when nothing could be written (the
    // user has been told why).
    virtual bool speichern() = 0;
    // The view loaded again from Projektdatei after the file was rewritten.
    virtual void ansichtLaden() = 0;

protected:
    ~Projektansicht() = default;
};

} // namespace editor
