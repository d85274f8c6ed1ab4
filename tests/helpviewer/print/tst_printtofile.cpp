#include "ansilines.h"
#include "helpviewer/window/helpwindow.h"
#include "modaldriver.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using helpviewer::HelpWindow;

// Printing a topic whose name holds a slash to a PDF file, as the reader does it: the print
// dialog proposes a file in the documents folder, and printing into it works.
class TestPrintToFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void printsIntoTheProposedFile();

private:
    QTemporaryDir m_home;
};

void TestPrintToFile::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("Documents")));
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral(".config")));
    // The proposed file lands in the test's own home, never in the user's.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral(".config"))));
}

namespace {

// Chooses "print to file" without touching the proposed name, and prints; gives that name.
QString acceptProposedFile(QWidget *dialog)
{
    auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
    auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    if (!printers || !fileName || !buttons) {
        qobject_cast<QDialog *>(dialog)->reject();
        return QStringLiteral("(no printer list, file name or buttons in the dialog)");
    }
    printers->setCurrentIndex(printers->findText(QStringLiteral("PDF"), Qt::MatchContains));
    const QString proposed = fileName->text();
    // As the print button does: the dialog checks the file before it closes.
    buttons->button(QDialogButtonBox::Ok)->click();
    // A dialog that refused the file (and said why) is not left open.
    if (dialog->isVisible())
        qobject_cast<QDialog *>(dialog)->reject();
    return proposed;
}

} // namespace

void TestPrintToFile::printsIntoTheProposedFile()
{
    const QString help = m_home.filePath(QStringLiteral("Kordex.pgl"));
    QFile file(help);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(crlf({"PAGELORN", "RTF", "Kordex-Hilfe", "", "GDI / Nod", "", "[GDI / Nod]",
                     "{\\rtf1 Beide Parteien.\\par}"}));
    file.close();
    HelpWindow window;
    window.setPrintModule(QStringLiteral(PRINT_MODULE));
    window.openHelp(help, QStringLiteral("GDI / Nod"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.windowTitle().startsWith(QStringLiteral("GDI / Nod")));

    QString proposed;
    ModalDriver printDialog;
    printDialog.whenModalShown([&](QWidget *dialog) { proposed = acceptProposedFile(dialog); },
                               "QPrintDialog", 10000);
    // Any message (the dialog's about the file, the window's about a failure) is taken down.
    QStringList messages;
    ModalDriver message;
    message.whenModalShown(
        [&](QWidget *box) {
            messages << qobject_cast<QMessageBox *>(box)->text();
            box->close();
        },
        "QMessageBox", 10000);
    window.findChild<QAction *>(QStringLiteral("cmdDrucken"))->trigger();

    QVERIFY(printDialog.handled());
    const QString expected = QDir(m_home.filePath(QStringLiteral("Documents")))
                                 .filePath(QStringLiteral("GDI - Nod – Kordex-Hilfe.pdf"));
    QCOMPARE(proposed, expected);
    QCOMPARE(messages, QStringList());
    QVERIFY(QFileInfo(expected).size() > 0);
}

QTEST_MAIN(TestPrintToFile)
#include "tst_printtofile.moc"
