#include <QtTest>
class TestFileFaults : public QObject
{
    Q_OBJECT
};
QTEST_MAIN(TestFileFaults)
#include "tst_filefaults.moc"
