/*
 * Puts a help file on disk, shows it in a real window and gives tests the means to read and
 * operate that window. In the fixture, init() makes the folder, openShown() writes the help into
 * it and hands over to showHelpFile(), which keeps the new window until the next one replaces it
 * or cleanup() runs. The free functions find widgets by object name, so they depend on the names
 * the window gives them. The key and focus helpers work on the application's focus widget and
 * therefore need an active window.
 */
#include "shownhelp.h"

#include "ansilines.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>
#include <utility>

namespace helpwindowtest {

void writeHelpFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Ends the program instead of using QVERIFY, which would return from this function alone and
    // let the caller show a file that is missing or cut short. A failed write gives -1, which
    // cannot equal the size.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

std::unique_ptr<helpviewer::HelpWindow> showHelp(const QString &path, const QString &topic)
{
    auto window = std::make_unique<helpviewer::HelpWindow>();
    window->openHelp(path, topic);
    window->show();
    window->activateWindow();
    // Only a warning, since tests that do not depend on the focus can hold without an active
    // window.
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("window did not become active");
    return window;
}

std::unique_ptr<helpviewer::HelpWindow> showHelp(const QString &path, const QByteArray &bytes,
                                                 const QString &topic)
{
    writeHelpFile(path, bytes);
    return showHelp(path, topic);
}

QString pageText(helpviewer::HelpWindow &window)
{
    return window.findChild<QTextBrowser *>(QStringLiteral("txtThema"))->toPlainText();
}

QStringList listTexts(const QAbstractItemView *list)
{
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        texts.append(list->model()->index(row, 0).data().toString());
    return texts;
}

void printToFile(QWidget *dialog, const QString &path)
{
    auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
    QVERIFY(printers);
    // Takes the first entry with PDF anywhere in its text; findText() gives -1 when there is none.
    // A failing QVERIFY leaves just this function: the dialog is not accepted and the calling test
    // runs on, marked as failed.
    const int toFile = printers->findText(QStringLiteral("PDF"), Qt::MatchContains);
    QVERIFY(toFile >= 0);
    printers->setCurrentIndex(toFile);
    auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
    QVERIFY(fileName);
    fileName->setText(path);
    qobject_cast<QDialog *>(dialog)->accept();
}

// Tests count on these texts: "Rohstoff" stands three times under Öl and once under Ober, so the
// find bar expects 3 hits and 1, and the search two topics. RTF gives font sizes in half points,
// so \fs32 is 16 pt.
QByteArray windowTestHelp()
{
    return crlf(
        {"PAGELORN",
         "RTF",
         "Kordex-Hilfe",
         "",
         "Zug",
         "Öl",
         " Ober ",
         "Affe",
         "Ärger",
         "Verwaist",
         "",
         "[Zug]",
         "{\\rtf1 Der \\b Zug\\b0  f\\'e4hrt.\\par}",
         "",
         "[Öl]",
         "{\\rtf1 \\fs32 \\'d6l ist ein Rohstoff. Rohstoff, Rohstoff.\\par}",
         "",
         "[Ober]",
         "{\\rtf1 Der Ober bringt den Rohstoff.}",
         "",
         "[Affe]",
         "{\\rtf1 Ein Affe.}",
         "",
         "[Ärger]",
         "{\\rtf1 Viel \\i \\'c4rger\\i0 .}",
         "",
         "[Versteckt]",
         "{\\rtf1 Nur \\'fcber die Suche: Geheimgang.}",
         "",
         "[Lang]",
         "{\\rtf1 " + QStringLiteral("Absatz\\par ").repeated(80) + "Ende.}",
         "",
         "[Verweise]",
         "{\\rtf1 Siehe {\\field{\\*\\fldinst HYPERLINK \"#\\'c4rger\"}{\\fldrslt "
         "\\'c4rger-Verweis}} und {\\field{\\*\\fldinst {HYPERLINK \\\\l \"Versteckt\" }}"
         "{\\fldrslt {Textmarken-Verweis}}}.\\par}",
         "",
         "[Gliederung]",
         "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \\\\l \"_Toc1\"}{\\fldrslt Zum Schluss}}\\par "
             + QStringLiteral("Absatz\\par ").repeated(80)
             + "{\\*\\bkmkstart _Toc1}Schluss{\\*\\bkmkend _Toc1}.}",
         ""});
}

void clickRow(QAbstractItemView *view, const QModelIndex &index)
{
    // Scrolling comes first, since visualRect() is in viewport coordinates and moves with the
    // scroll position.
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

QWidget *sidePane(helpviewer::HelpWindow &window)
{
    return window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"));
}

QTextBrowser *topicPane(helpviewer::HelpWindow &window)
{
    return window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
}

QAction *command(helpviewer::HelpWindow &window, const QString &name)
{
    auto *action = window.findChild<QAction *>(name);
    if (!action)
        qFatal("no command %s", qPrintable(name));
    return action;
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key, modifiers);
}

QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("(none)");
    // Buttons that a tool bar makes for its actions have no object name of their own, so the
    // action's name stands in.
    if (auto *button = qobject_cast<QToolButton *>(focus); button && button->defaultAction())
        return button->defaultAction()->objectName();
    if (qobject_cast<QTabBar *>(focus))
        return QStringLiteral("Reiter");
    return focus->objectName();
}

ShownHelpTest::ShownHelpTest()
    : ShownHelpTest(QStringLiteral("Kordex Hilfe, neu.pgl"), windowTestHelp())
{ }

ShownHelpTest::ShownHelpTest(QString fileName, QByteArray help)
    : m_fileName(std::move(fileName))
    , m_help(std::move(help))
{ }

void ShownHelpTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void ShownHelpTest::cleanup()
{
    // The window goes before the folder, so that it is not left showing a file deleted under it.
    m_window.reset();
    m_folder.reset();
}

helpviewer::HelpWindow &ShownHelpTest::openShown(const QString &topic)
{
    return openShown(topic, m_help);
}

helpviewer::HelpWindow &ShownHelpTest::openShown(const QString &topic, const QByteArray &help)
{
    writeHelpFile(helpPath(), help);
    return showHelpFile(topic);
}

helpviewer::HelpWindow &ShownHelpTest::showHelpFile(const QString &topic)
{
    // The new window is built and shown before the assignment destroys the old one. References
    // from an earlier openShown() or showHelpFile() dangle from here on.
    m_window = showHelp(helpPath(), topic);
    return *m_window;
}

helpviewer::HelpWindow &ShownHelpTest::shownWindow() const
{
    if (!m_window)
        qFatal("no window shown yet");
    return *m_window;
}

QString ShownHelpTest::helpPath() const
{
    return filePath(m_fileName);
}

QString ShownHelpTest::filePath(const QString &name) const
{
    // Needs init() to have run, as there is no folder before that. The file itself need not exist.
    return m_folder->filePath(name);
}

QString ShownHelpTest::folderPath() const
{
    return m_folder->path();
}

QString ShownHelpTest::writeFile(const QString &name, const QByteArray &bytes) const
{
    const QString path = filePath(name);
    writeHelpFile(path, bytes);
    return path;
}

} // namespace helpwindowtest
