#pragma once

#include "helpformat/helpproject.h"

#include <QString>

// What the topic dialogs use of the main window and its open project.
class Projektansicht
{
public:
    // Projektdatei and Zeilen of module Start.
    virtual QString projektdatei() const = 0;
    virtual project::Lines &zeilen() = 0;

    // Speichern: the view written over Projektdatei. False when nothing could be written (the
    // user has been told why).
    virtual bool speichern() = 0;
    // The view loaded again from Projektdatei after the file was rewritten.
    virtual void ansichtLaden() = 0;

protected:
    ~Projektansicht() = default;
};
