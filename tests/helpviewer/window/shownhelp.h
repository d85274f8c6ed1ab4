#pragma once

// The help window as a reader meets it, for the window's tests: a help file written where the
// test says, shown on a topic in a real window that has become the active one.

#include "helpviewer/window/helpwindow.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <memory>

class QAbstractItemView;
class QAction;
class QModelIndex;
class QWidget;

namespace helpwindowtest {

// Writes bytes to path; ends the test program when that fails, as nothing after could hold.
void writeHelpFile(const QString &path, const QByteArray &bytes);

// Opens the help file on topic in a new window, shown and active.
std::unique_ptr<helpviewer::HelpWindow> showHelp(const QString &path, const QString &topic);

// Both of the above.
std::unique_ptr<helpviewer::HelpWindow> showHelp(const QString &path, const QByteArray &bytes,
                                                 const QString &topic);

// The text of the shown page.
QString pageText(helpviewer::HelpWindow &window);

// The texts of a list's rows, top to bottom.
QStringList listTexts(const QAbstractItemView *list);

// Chooses "print to file" in the print dialog, with the given file, and prints.
void printToFile(QWidget *dialog, const QString &path);

// A help of RTF topics with umlauts, unordered contents, a listed topic without a section, one
// missing from the contents, a long topic and links, as most of the window's tests show.
//   Contents: Zug, Öl (16 pt, "Rohstoff" three times), " Ober " (with blanks), Affe, Ärger,
//   Verwaist (no section). Not listed: Versteckt, Lang (80 paragraphs), Verweise (links as
//   word processors write them), Gliederung (a link to a bookmark at its end).
QByteArray windowTestHelp();

// Clicks a row of a list, scrolled into view first.
void clickRow(QAbstractItemView *view, const QModelIndex &index);

// The window's panes and commands by their object names.
QWidget *sidePane(helpviewer::HelpWindow &window);
QTextBrowser *topicPane(helpviewer::HelpWindow &window);
// A command of the window; ends the test program where there is none.
QAction *command(helpviewer::HelpWindow &window, const QString &name);

// What Tab stops at: an object name, a tool bar button by its command's, "Reiter" for the tab
// bar, "(none)" without focus.
QString focusName();

// The key as the reader presses it: to the widget that has the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The fixture of most of the window's tests: for each test function a folder of its own with
// the help file in it and a window shown on that file, both gone when the function ends.
// A test class derives from it and names the help file and its content, or takes the help of
// windowTestHelp().
class ShownHelpTest : public QObject
{
    Q_OBJECT

protected:
    // The help of windowTestHelp() in a file whose name has a blank and a comma.
    ShownHelpTest();
    ShownHelpTest(QString fileName, QByteArray help);

    // Writes the help file with the test class's help (or with help) and shows it on topic.
    helpviewer::HelpWindow &openShown(const QString &topic);
    helpviewer::HelpWindow &openShown(const QString &topic, const QByteArray &help);
    // Shows the help file as the test function left it: written by it, or missing.
    helpviewer::HelpWindow &showHelpFile(const QString &topic);
    // The window that openShown or showHelpFile opened last.
    helpviewer::HelpWindow &shownWindow() const;

    // The help file's path, and the path of another file in the same folder.
    QString helpPath() const;
    QString filePath(const QString &name) const;
    QString folderPath() const;
    // Writes a file into the folder and gives its path.
    QString writeFile(const QString &name, const QByteArray &bytes) const;

protected slots:
    // Qt Test calls these before and after each test function; a test class that has its own
    // calls these from them.
    void init();
    void cleanup();

private:
    QString m_fileName;
    QByteArray m_help;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<helpviewer::HelpWindow> m_window;
};

} // namespace helpwindowtest
