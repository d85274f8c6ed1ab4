// The help call checked without Qt, for the Windows cross-build under Wine: the command line,
// and on Windows the start of the stand-in viewer through CreateProcess with the command line
// it received, and the strict ANSI conversion. The full suites are tst_helpcall and
// tst_helpviewerstart.

#include "common/helpcall.h"
#include "common/regularfile.h"
#include "tests/support/plaincheck.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#ifdef _WIN32
#include "common/windowsansi.h"

#include <windows.h>
#endif

namespace {

// Compares the command line as text only, so it needs no viewer and runs on every system. One
// folder ends in a backslash and the other does not; both must give exactly one before the file
// names.
void checkCommandLines()
{
    struct Row
    {
        const char *name;
        const char *dir;
        const char *topic;
        const char *expected;
    };
    const Row rows[] = {
        {"plain folder", "C:\\Kordex\\", "Inhalt",
         "C:\\Kordex\\pagelorn.exe C:\\Kordex\\Kordex.pgl, Inhalt"},
        {"folder with blanks stays unquoted", "C:\\Program Files\\Mein Ordner",
         "Einheiten / Gebäude",
         "C:\\Program Files\\Mein Ordner\\pagelorn.exe C:\\Program Files\\Mein "
         "Ordner\\Kordex.pgl, Einheiten / Gebäude"},
    };
    for (const Row &row : rows)
        CHECK_BYTES(common::helpViewerCall(row.dir, "Kordex.pgl", row.topic).commandLine(),
                    row.expected, row.name);
}

#ifdef _WIN32

// UTF-8 to UTF-16 for the wide Windows calls; narrow() is the way back.
std::wstring widen(const std::string &utf8)
{
    // With length -1 the size includes the terminating null: "ab" gives 3. The buffer is filled at
    // that size and the last resize drops the null, which would otherwise count as part of the
    // string.
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), size);
    wide.resize(wide.size() - 1);
    return wide;
}

std::string narrow(const std::wstring &wide)
{
    const int size
        = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, utf8.data(), size, nullptr, nullptr);
    utf8.resize(utf8.size() - 1);
    return utf8;
}

// The folder comes without a trailing backslash, so callers add their own.
std::string ownFolder()
{
    std::wstring path(32768, L'\0');
    // The call returns the length without the null, which cuts the buffer to the path.
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return narrow(path.substr(0, path.find_last_of(L"\\/")));
}

std::string freshTempFolder()
{
    std::wstring temp(MAX_PATH + 1, L'\0');
    // The temporary path ends in a backslash, so the folder's name can follow it directly; the
    // process number keeps simultaneous runs apart.
    temp.resize(GetTempPathW(static_cast<DWORD>(temp.size()), temp.data()));
    const std::string folder
        = narrow(temp) + "kordex-check-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryW(widen(folder).c_str(), nullptr);
    return folder;
}

// Gives an empty string both for a file that cannot be opened and for an empty one; waitForRecord
// treats the two alike and tries again.
std::string readFile(const std::string &path)
{
    // Sharing reading, writing and deletion keeps this polling from locking out the process that
    // writes the log.
    const HANDLE file = CreateFileW(widen(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {};
    std::string content;
    char buffer[4096];
    DWORD got = 0;
    // At the end of the file ReadFile succeeds with 0 bytes, so the count must be tested as well.
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        content.append(buffer, got);
    CloseHandle(file);
    return content;
}

// The stand-in writes its record in one piece when it starts; a watchdog keeps a viewer that
// never starts from hanging the check.
std::string waitForRecord(const std::string &logPath)
{
    // 600 attempts with 50 ms between them wait about 30 seconds at most.
    for (int attempt = 0; attempt < 600; ++attempt) {
        const std::string record = readFile(logPath);
        // Only a final newline marks the record as complete; a part of it is read again.
        if (!record.empty() && record.back() == '\n')
            return record;
        Sleep(50);
    }
    // After the time is up, whatever is there is returned, so that the caller's comparison fails
    // instead of the check hanging.
    return readFile(logPath);
}

void checkViewerStart()
{
    const std::string standIn = ownFolder() + "\\pagelorn.exe";
    const std::string temp = freshTempFolder();
    struct Row
    {
        const char *name;
        const char *folder;
        const char *helpFile;
        const char *topic;
    };
    const Row rows[] = {
        {"folder without blanks", "Hilfe", "Kordex.pgl", "Inhalt"},
        {"folder with blanks", "Mein Ordner mit Leerzeichen", "quirnal.pgl",
         "Hilfedatei erstellen: Fehler 2"},
        {"folder and topic with umlauts", "Bücher und Gebäude", "Kordex.pgl",
         "Einheiten / Gebäude"},
    };
    for (const Row &row : rows) {
        const std::string folder = temp + "\\" + row.folder;
        CreateDirectoryW(widen(folder).c_str(), nullptr);
        // FALSE lets the copy replace one already there.
        CHECK(CopyFileW(widen(standIn).c_str(), widen(folder + "\\pagelorn.exe").c_str(), FALSE),
              row.name);

        const auto call = common::helpViewerCall(folder, row.helpFile, row.topic);
        CHECK(common::startHelpViewer(call), row.name);
        // The log is expected beside the started copy, so each row reads its own.
        CHECK_BYTES(waitForRecord(folder + "\\pagelorn-calls.log"), call.commandLine() + "\n",
                    row.name);
    }

    // This folder is never created, so the start has to fail and say so.
    const auto missing = common::helpViewerCall(temp + "\\fehlt", "Kordex.pgl", "Inhalt");
    CHECK(!common::startHelpViewer(missing), "a missing viewer is reported");
}

void checkAnsiConversion()
{
    constexpr unsigned windows1252 = 1252;
    struct Row
    {
        const char *name;
        std::u16string text;
        const char *bytes; // nullptr: refused
        // Where the text is refused: offset and length in UTF-16 units. For "a" followed by
        // U+1F600 that is 1 and 2, as the character takes two units. Rows that convert leave both
        // unchecked at 0.
        std::size_t position, length;
    };
    // Some byte strings are split after an escape because a hex escape takes in every hex digit
    // that follows: "\xdf" followed directly by "e" would be read as one number.
    const Row rows[] = {
        {"umlauts and the euro sign", u"Gr\u00fc\u00dfe \u20ac",
         "Gr\xfc\xdf"
         "e \x80",
         0, 0},
        {"empty text", u"", "", 0, 0},
        {"no best fit: L with stroke is refused, not made an L", u"ab\u0141\u00f3d\u017a", nullptr,
         2, 1},
        {"no default character for a character outside the code page", u"x\u4e2d", nullptr, 1, 1},
        {"a surrogate pair is refused whole", u"a\U0001F600", nullptr, 1, 2},
        {"a lone surrogate is refused", std::u16string {u'a', char16_t(0xD800), u'b'}, nullptr, 1,
         1},
    };
    for (const Row &row : rows) {
        const auto encoded = common::encodeToCodePage(row.text, windows1252);
        // Tests the pointer, not the text: the empty string is an expected result, and only
        // nullptr means refusal.
        if (row.bytes) {
            CHECK(encoded.bytes.has_value(), row.name);
            // A failed CHECK above may not end the function, and an empty optional must not be
            // dereferenced.
            if (encoded.bytes)
                CHECK_BYTES(*encoded.bytes, row.bytes, row.name);
        } else {
            CHECK(!encoded.bytes, row.name);
            CHECK(encoded.position == row.position, row.name);
            CHECK(encoded.length == row.length, row.name);
        }
    }
    // The programs convert with the active code page; Wine's is Windows-1252 as well.
    if (GetACP() == windows1252)
        CHECK(!common::encodeToCodePage(u"\u0141").bytes, "active code page without best fit");
    CHECK(common::decodeFromCodePage("Gr\xfc\xdf"
                                     "e \x80",
                                     windows1252)
              == u"Gr\u00fc\u00dfe \u20ac",
          "decoding Windows-1252");
}

#endif

// The whole-file read as each system has it (the FIFO it never waits on: tst_regularfile).
void checkWholeFileReads()
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path()
        / ("kordex-check-common-" + std::to_string(std::random_device {}()));
    fs::create_directories(folder / "ordner");
    // The length is given because the text holds a null byte, at which a plain literal would end:
    // 8 characters before it, the null, then 4 more make 13.
    const std::string content("{\\rtf1 a\0b}\r\n", 13);
    const fs::path file = folder / "thema.rtf";
    // Binary mode keeps the line end as written; the temporary stream closes at the end of the
    // statement, so the bytes are in the file before it is read.
    std::ofstream(file, std::ios::binary) << content;

    // The limit is inclusive: 13 bytes pass with a limit of 13, and the check with 12 below must
    // report TooLarge.
    const common::RegularFileRead read = common::readRegularFile(file, content.size());
    CHECK(read.fault == common::ReadFault::None, "a file");
    CHECK_BYTES(read.bytes, content, "a file");
    CHECK(common::fileIdentity(file) == read.identity, "a file's identity");
    CHECK(read.identity.size == content.size(), "a file's size");
    CHECK(common::readRegularFile(file, content.size() - 1).fault == common::ReadFault::TooLarge,
          "one byte beyond the limit");
    CHECK(common::readRegularFile(folder / "fehlt.rtf", 100).fault == common::ReadFault::Missing,
          "nothing of that name");
    CHECK(!common::fileIdentity(folder / "fehlt.rtf"), "nothing of that name has no identity");
    // The folder exists, so this must be told apart from a missing name.
    CHECK(common::readRegularFile(folder / "ordner", 100).fault == common::ReadFault::NotRegular,
          "a folder");
    // With an error code remove_all reports a failure instead of throwing, so a leftover folder
    // does not fail the check.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

} // namespace

int main()
{
    checkCommandLines();
    checkWholeFileReads();
#ifdef _WIN32
    checkViewerStart();
    checkAnsiConversion();
#endif
    // Comes after all checks, as its result becomes the program's exit status.
    return plaincheck::finish("check_common");
}
