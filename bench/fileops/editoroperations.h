#pragma once

// The editor's commands on an open project as the main window runs them, without the dialogs
// in between: the same library calls, the same view, on a window that is shown.

#include "bench/generator/projectgenerator.h"

#include <QString>
#include <memory>

namespace editor {
class frmHaupt;
}

namespace bench {

using editor::frmHaupt;

class EditorOperations
{
public:
    EditorOperations();
    ~EditorOperations();

    // Öffnen once the file is chosen: the file read and shown whole in the view, painted once.
    void open(const GeneratedProject &project);
    // A user's edit: one character typed at the end of line 3 (the help's name), so that the
    // next save must take the view's text from it again.
    void editView();
    // Speichern: the view written over the project file.
    void save();
    // Thema hinzufügen, from "Thema hinzufügen" clicked in the topic dialog: save, rewrite the
    // file with the topic, reload the view.
    void addTopic(const std::string &name, const std::string &body);
    // Only the rewrite of the file within addTopic, without the save and the view's reload.
    void addTopicToFile(const std::string &name, const std::string &body);
    // The view loaded again from the file after a rewrite (only the lines that differ are
    // replaced), painted once.
    void reloadView();
    // Thema löschen with the topic's name selected.
    void deleteTopic(const std::string &name);
    // "Hilfedatei erstellen": save, then build the help file.
    void build(const QString &helpFile);

private:
    void paint();

    std::unique_ptr<frmHaupt> m_window;
};

} // namespace bench
