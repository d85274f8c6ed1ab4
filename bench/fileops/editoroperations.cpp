/*
 * Drives the editor's main window through opening, editing, saving, changing and building a
 * project, and turns a failed step into an exception. A project has to be opened first, because
 * the later commands take its path and kind from the window. Commands that change topics save the
 * view, rewrite the file on disk and load the view again, so that view and file agree when they
 * return.
 */
#include "editoroperations.h"

#include "editor/projectfiles/helpbuild.h"
#include "editor/projectfiles/rewrite.h"
#include "editor/shell/frmhaupt.h"
#include "helpformat/helpproject.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

using editor::frmHaupt;

namespace bench {

namespace {

// An empty optional means success; a fault becomes an exception carrying its text.
void check(const std::optional<editor::FileFault> &fault)
{
    if (fault)
        throw std::runtime_error(fault->text.toStdString());
}

} // namespace

EditorOperations::EditorOperations()
    : m_window(std::make_unique<frmHaupt>())
{
    m_window->show();
    paint();
    // A message box means an operation failed; unanswered it would stop the run for good.
    auto *guard = new QTimer(m_window.get());
    // The timer also fires inside a message box's own event loop, so it reaches a box that is
    // blocking the operation that opened it.
    QObject::connect(guard, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            std::fprintf(stderr, "the editor reported: %s\n", qPrintable(box->text()));
            std::abort();
        }
    });
    guard->start(100);
}

// Defined here because the header only forward-declares frmHaupt, and unique_ptr needs the
// complete type to delete it.
EditorOperations::~EditorOperations() = default;

void EditorOperations::paint()
{
    // Handles the events already pending, so the repaint falls within the operation being timed.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void EditorOperations::open(const GeneratedProject &project)
{
    m_window->dateiOeffnen(QString::fromStdString(project.projectFile.string()));
    // Success is read from the window's state: a project file must be set and its kind must match
    // the generated one.
    const editor::OpenProject &offen = m_window->offenesProjekt();
    if (offen.Projektdatei.isEmpty() || offen.Hilfeart != project.kind)
        throw std::runtime_error("the project could not be opened");
    paint();
}

void EditorOperations::editView()
{
    auto *view = m_window->findChild<QPlainTextEdit *>(QStringLiteral("RichTextBox"));
    // Block numbers start at 0, so 2 is the third line.
    QTextCursor cursor(view->document()->findBlockByNumber(2));
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(QStringLiteral("x"));
    paint();
}

void EditorOperations::save()
{
    if (!m_window->speichern())
        throw std::runtime_error("Speichern failed");
}

void EditorOperations::addTopicToFile(const std::string &name, const std::string &body)
{
    const editor::OpenProject &offen = m_window->offenesProjekt();
    check(editor::rewriteProjectFile(offen.Projektdatei, [&](helpformat::Lines zeilen) {
        return helpformat::addTopic(zeilen, offen.Hilfeart, name, body, true);
    }));
}

void EditorOperations::addTopic(const std::string &name, const std::string &body)
{
    // Saving first keeps the view's unsaved edit: the rewrite works on the file, and the reload
    // then replaces what the view shows.
    save();
    addTopicToFile(name, body);
    reloadView();
}

void EditorOperations::reloadView()
{
    m_window->ansichtLaden();
    // An empty project path after loading is the sign of failure.
    if (m_window->offenesProjekt().Projektdatei.isEmpty())
        throw std::runtime_error("the view could not load the project");
    paint();
}

void EditorOperations::deleteTopic(const std::string &name)
{
    save();
    check(editor::deleteTopicInFile(m_window->offenesProjekt().Projektdatei,
                                    QString::fromLatin1(name.data(), qsizetype(name.size()))));
    reloadView();
}

void EditorOperations::build(const QString &helpFile)
{
    // The build is given the project file's path, so the view's edits must be on disk before it.
    save();
    const editor::OpenProject &offen = m_window->offenesProjekt();
    const auto result = editor::buildHelpFile(offen.Projektdatei, offen.Hilfeart, helpFile);
    if (result.outcome != editor::HelpBuildResult::Outcome::Built)
        throw std::runtime_error("the build failed");
}

} // namespace bench
