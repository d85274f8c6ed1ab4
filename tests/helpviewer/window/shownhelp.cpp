#include "shownhelp.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTextBrowser>
#include <QtTest>

namespace helpwindowtest {

void writeHelpFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

std::unique_ptr<helpviewer::HelpWindow> showHelp(const QString &path, const QString &topic)
{
    auto window = std::make_unique<helpviewer::HelpWindow>();
    window->openHelp(path, topic);
    window->show();
    window->activateWindow();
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
    const int toFile = printers->findText(QStringLiteral("PDF"), Qt::MatchContains);
    QVERIFY(toFile >= 0);
    printers->setCurrentIndex(toFile);
    auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
    QVERIFY(fileName);
    fileName->setText(path);
    qobject_cast<QDialog *>(dialog)->accept();
}

} // namespace helpwindowtest
