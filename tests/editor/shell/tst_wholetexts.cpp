#include "common/qt/programstyle.h"
#include "editor/about/frminfo.h"
#include "editor/shell/frmhaupt.h"
#include "editor/topics/frmrtfotxt.h"
#include "editor/topics/frmrtfthema.h"
#include "editor/topics/frmtxtthema.h"
#include "editordriver.h"
#include "wholetexts.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

using namespace editor;

namespace {

// The topic dialogs only read the project when a topic is added; these tests add none.
class NoProject : public Projektansicht
{
public:
    editor::OpenProject &offenesProjekt() override { return m_projekt; }
    bool speichern() override { return false; }
    void ansichtLaden() override { }

private:
    editor::OpenProject m_projekt;
};

} // namespace

// Every fixed-layout window of the editor shows each text of its labels, buttons, option
// buttons and check boxes whole inside its box at the layout's size, none drawn below 8 pt.
class TestWholeTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void mainWindow();
    void kindChooser();
    void topicDialogs_data();
    void topicDialogs();
    void aboutDialog();
    void layoutFaces_data();
    void layoutFaces();
};

// Drawn in the program's own style, as Quirnal draws them.
void TestWholeTexts::initTestCase()
{
    QApplication::setStyle(new common::ProgramStyle);
}

void TestWholeTexts::cleanup()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestWholeTexts::mainWindow()
{
    const auto window = editortest::openMainWindow();
    verifyTextsShownWhole(window.get(), 2);
}

void TestWholeTexts::kindChooser()
{
    frmRTFoTXT dialog(helpformat::rtfHelp);
    dialog.show();
    verifyTextsShownWhole(&dialog, 4);
}

void TestWholeTexts::topicDialogs_data()
{
    QTest::addColumn<bool>("rtf");
    QTest::newRow("frmRTFThema") << true;
    QTest::newRow("frmTXTThema") << false;
}

void TestWholeTexts::topicDialogs()
{
    QFETCH(bool, rtf);
    NoProject project;
    std::unique_ptr<QWidget> dialog;
    if (rtf)
        dialog = std::make_unique<frmRTFThema>(project);
    else
        dialog = std::make_unique<frmTXTThema>(project);
    dialog->show();
    verifyTextsShownWhole(dialog.get(), 5);
}

void TestWholeTexts::aboutDialog()
{
    frmInfo::zeigen();
    QWidget *about = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<frmInfo *>(window))
            about = window;
    }
    verifyTextsShownWhole(about, 10);
}

// Drawn in the faces the layout names, mapped to the metric-compatible faces, at their own size.
void TestWholeTexts::layoutFaces_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<qreal>("points");
    QTest::newRow("Arial 20.25 pt bold") << "Label1" << 20.25;
    QTest::newRow("MS Sans Serif 12 pt bold") << "Label2" << 12.0;
    QTest::newRow("MS Sans Serif 8 pt") << "lbl" << 8.0;
}

void TestWholeTexts::layoutFaces()
{
    QFETCH(QString, control);
    QFETCH(qreal, points);
    frmInfo::zeigen();
    QLabel *label = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<frmInfo *>(window)) {
            for (QLabel *candidate : window->findChildren<QLabel *>(control)) {
                if (control != QLatin1String("lbl") || candidate->property("index").toInt() == 7)
                    label = candidate;
            }
        }
    }
    verifyDrawnInLayoutFace(label, points);
}

QTEST_MAIN(TestWholeTexts)
#include "tst_wholetexts.moc"
