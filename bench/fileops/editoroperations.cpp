#include "editoroperations.h"

#include "editor/build/helpbuild.h"
#include "editor/build/rewrite.h"
#include "helpformat/helpproject.h"
#include "editor/shell/frmhaupt.h"
#include "editor/shell/start.h"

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

namespace bench {

namespace {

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
    QObject::connect(guard, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            std::fprintf(stderr, "the editor reported: %s\n", qPrintable(box->text()));
            std::abort();
        }
    });
    guard->start(100);
}

EditorOperations::~EditorOperations() = default;

void EditorOperations::paint()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void EditorOperations::open(const GeneratedProject &project)
{
    m_window->dateiOeffnen(QString::fromStdString(project.projectFile.string()));
    if (Start::Projektdatei.isEmpty() || Start::Hilfeart != project.kind)
        throw std::runtime_error("the project could not be opened");
    paint();
}

void EditorOperations::editView()
{
    auto *view = m_window->findChild<QPlainTextEdit *>(QStringLiteral("RichTextBox"));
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
    check(editor::rewriteProjectFile(
        Start::Projektdatei, Start::Zeilen, [&](const project::Lines &zeilen) {
            return project::addTopic(zeilen, Start::Hilfeart, name, body, true);
        }));
}

void EditorOperations::addTopic(const std::string &name, const std::string &body)
{
    save();
    addTopicToFile(name, body);
    reloadView();
}

void EditorOperations::reloadView()
{
    m_window->ansichtLaden();
    if (Start::Projektdatei.isEmpty())
        throw std::runtime_error("the view could not load the project");
    paint();
}

void EditorOperations::deleteTopic(const std::string &name)
{
    save();
    check(editor::deleteTopicInFile(Start::Projektdatei, Start::Zeilen,
                                    QString::fromLatin1(name.data(), qsizetype(name.size()))));
    reloadView();
}

void EditorOperations::build(const QString &helpFile)
{
    save();
    const auto result
        = editor::buildHelpFile(Start::Projektdatei, Start::Hilfeart, helpFile, Start::Zeilen);
    if (result.outcome != editor::HelpBuildResult::Outcome::Built)
        throw std::runtime_error("the build failed");
}

} // namespace bench
