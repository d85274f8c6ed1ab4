#pragma once

#include "editor/shell/frmhaupt.h"
#include "editordriver.h"
#include "helpcalllog.h"

#include <QObject>
#include <QPlainTextEdit>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace editortest {

// What every test of the editor's main window starts from: a fresh temporary folder and a fresh
// main window, shown and active, with the help calls noted from the start. Afterwards every
// modal dialog is closed and no hourglass may be left.
class EditorWindowTest : public QObject
{
    Q_OBJECT

public:
    ~EditorWindowTest() override;

private slots:
    void init();
    void cleanup();

protected:
    frmHaupt *window() const { return m_window.get(); }
    QPlainTextEdit *view() const { return child<QPlainTextEdit>(window(), "RichTextBox"); }
    QString path(const QString &name) const { return m_folder->filePath(name); }
    QString folderPath() const { return m_folder->path(); }
    // The help-file argument the stand-in viewer records for a topic of the editor's help.
    static QString call(const QString &topic)
    {
        return HelpCallLog::expectedArgument(QStringLiteral("quirnal.pgl"), topic);
    }

    HelpCallLog m_log;

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<frmHaupt> m_window;
};

} // namespace editortest
