/*
 * Runs the reader and the file identity against real files, FIFOs and devices, one set per test
 * run. init() hands each run an empty folder, so the tests can reuse the same names without
 * meeting one another's files. The helpers at the top write content and read or set the time of
 * writing, which lets a test hold size and time still while the content changes. Where a read
 * could hang, the test itself must still end: one test frees a stuck read through a watchdog, the
 * other leaves the switching of the path to testsupport.
 */
#include "common/regularfile.h"
#include "flippingpath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using common::ReadFault;

namespace {

std::filesystem::path fsPath(const QString &path)
{
    return QFileInfo(path).filesystemFilePath();
}

// Truncates in place, so a file that already exists keeps its inode; the "rewritten in place" row
// depends on that.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(content) == content.size();
}

// Sets the time of writing back to a moment before, to the nanosecond, as a copy that keeps
// times does.
bool setWrittenTime(const QString &path, const timespec &written)
{
    // UTIME_OMIT leaves the time of access alone. The call still moves the change time to now, and
    // no argument of it can set that one back.
    const timespec times[2] = {{0, UTIME_OMIT}, written};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

timespec writtenTime(const QString &path)
{
    // Zeroed first, so a failed stat yields time 0 instead of stray memory. The word struct is
    // needed because the function stat hides the type of the same name.
    struct stat status
    {
    };
    ::stat(QFile::encodeName(path).constData(), &status);
    // st_mtim carries nanoseconds; whole seconds would lose the part that setWrittenTime() must
    // restore.
    return status.st_mtim;
}

} // namespace

// Reading a whole regular file without ever waiting on what is none, and telling versions of a
// file apart.
class TestRegularFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readsEveryByteUpToTheLimit();
    void faultsAreTold_data();
    void faultsAreTold();
    void pathTurningIntoAFifoIsNeverWaitedOn();
    void identityChangesWithEveryWrite_data();
    void identityChangesWithEveryWrite();

private:
    // Replaced by init() before each test function and each data row; letting go of the old object
    // deletes its folder with the content.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestRegularFile::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestRegularFile::readsEveryByteUpToTheLimit()
{
    const QString path = m_folder->filePath(QStringLiteral("thema.rtf"));
    // The length is given because the text holds a NUL after 8 bytes, where a plain C string would
    // end. With it come 13 bytes: 8, the NUL, "b", "}", CR and LF.
    const QByteArray content("{\\rtf1 a\0b}\r\n", 13);
    QVERIFY(writeFile(path, content));
    // The limit is inclusive: 13 bytes pass with limit 13 and are TooLarge with limit 12.
    const common::RegularFileRead read = common::readRegularFile(fsPath(path), 13);
    QCOMPARE(read.fault, ReadFault::None);
    QCOMPARE(QByteArray::fromStdString(read.bytes), content);
    // The identity that comes with the bytes has to equal the one asked for by path, or an
    // unchanged file would look changed after reading.
    QCOMPARE(read.identity, common::fileIdentity(fsPath(path)));
    QCOMPARE(common::readRegularFile(fsPath(path), 12).fault, ReadFault::TooLarge);
}

void TestRegularFile::faultsAreTold_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<ReadFault>("fault");
    QTest::newRow("nothing of that name") << QStringLiteral("fehlt.rtf") << ReadFault::Missing;
    // "datei" is a regular file here, so the lookup fails with ENOTDIR and not ENOENT; both count
    // as Missing.
    QTest::newRow("below a file, as if it were a folder")
        << QStringLiteral("datei/fehlt.rtf") << ReadFault::Missing;
    QTest::newRow("a folder") << QStringLiteral("ordner") << ReadFault::NotRegular;
    QTest::newRow("a FIFO without writer") << QStringLiteral("fifo") << ReadFault::NotRegular;
    // An absolute name: QDir::filePath() returns it unchanged, so this row leaves the temporary
    // folder. The device never reaches an end of file.
    QTest::newRow("a device") << QStringLiteral("/dev/zero") << ReadFault::NotRegular;
}

void TestRegularFile::faultsAreTold()
{
    QFETCH(QString, name);
    QFETCH(ReadFault, fault);
    // Every row gets the file, the folder and the FIFO; the row's name picks which of them, if
    // any, is read.
    QVERIFY(writeFile(m_folder->filePath(QStringLiteral("datei")), "x"));
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("ordner")));
    const QString fifo = m_folder->filePath(QStringLiteral("fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString path = QDir(m_folder->path()).filePath(name);

    // The watchdog: a read caught waiting for a writer is released by one, and fails.
    auto reading = std::async(std::launch::async,
                              [&] { return common::readRegularFile(fsPath(path), 1000); });
    // The read has to be released before the test returns: the destructor of a future from
    // std::async waits for its task, so a stuck read would hang the whole program.
    if (reading.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        // O_NONBLOCK keeps the watchdog from getting stuck too: with no reader at the FIFO, this
        // open fails at once instead of waiting for one.
        const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        reading.wait();
        ::close(writer);
        QFAIL("the read waited for a writer");
    }
    const common::RegularFileRead read = reading.get();
    QCOMPARE(read.fault, fault);
    QVERIFY(read.bytes.empty());
}

void TestRegularFile::pathTurningIntoAFifoIsNeverWaitedOn()
{
    const QString path = m_folder->filePath(QStringLiteral("thema.rtf"));
    const QByteArray content = "{\\rtf1 Thema.}";
    const testsupport::FlippingPath flipping(path, content);
    QVERIFY(flipping.ready());
    // Two outcomes are right while the path flips: NotRegular, or the full 14 bytes. Missing,
    // TooLarge or a part of the content makes the callback return false.
    const testsupport::FlippedReads reads = testsupport::readWhileFlipping(flipping, 2000, [&] {
        const common::RegularFileRead read = common::readRegularFile(fsPath(path), 1000);
        return read.fault == ReadFault::NotRegular
            || (read.fault == ReadFault::None && read.bytes == content.toStdString());
    });
    QVERIFY2(!reads.waited, "a read waited in the open of a FIFO");
    QCOMPARE(reads.wrong, 0);
}

void TestRegularFile::identityChangesWithEveryWrite_data()
{
    QTest::addColumn<bool>("renamedOnto");
    QTest::newRow("rewritten in place, size and time of writing kept") << false;
    QTest::newRow("another file renamed onto it, size and time of writing kept") << true;
}

void TestRegularFile::identityChangesWithEveryWrite()
{
    QFETCH(bool, renamedOnto);
    const QString path = m_folder->filePath(QStringLiteral("Kordex.pgl"));
    QVERIFY(writeFile(path, "PAGELORN eins"));
    const timespec written = writtenTime(path);
    const std::optional<common::FileIdentity> before = common::fileIdentity(fsPath(path));
    QVERIFY(before);
    // Asked twice without a write in between, the identity stays equal; otherwise the difference
    // checked below would prove nothing.
    QCOMPARE(common::fileIdentity(fsPath(path)), before);

    // The new file lies in the same folder, hence on the same file system, where rename() can
    // replace the old one in a single step.
    const QString target = renamedOnto ? path + QStringLiteral(".neu") : path;
    QVERIFY(writeFile(target, "PAGELORN zwei"));
    // Both texts have 13 bytes, and now both files have the same time of writing. What stat still
    // has to tell them apart is the change time, or the inode number after the rename.
    QVERIFY(setWrittenTime(target, written));
    if (renamedOnto)
        QCOMPARE(
            ::rename(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()),
            0);
    const std::optional<common::FileIdentity> after = common::fileIdentity(fsPath(path));
    QVERIFY(after);
    QCOMPARE(after->size, before->size);
    QCOMPARE(after->written, before->written);
    // Size and time of writing were just found equal, so the difference must come from something
    // else in the identity.
    QVERIFY(after != before);
    QCOMPARE(common::fileIdentity(fsPath(m_folder->filePath(QStringLiteral("fehlt")))),
             std::nullopt);
}

QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_regularfile.moc"
