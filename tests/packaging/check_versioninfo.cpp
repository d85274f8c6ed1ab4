// Reads the version resources that the programs' resource script gives, from two carrier
// programs beside this one, as Windows shows them in the file properties.

#include "tests/support/plaincheck.h"

#include <string>
#include <vector>
#include <windows.h>

namespace {

// The buffer has room for the longest path Windows allows. The call returns the length without the
// terminator, and resize cuts the string to it before the file name is removed.
std::wstring ownFolder()
{
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return path.substr(0, path.find_last_of(L"\\/"));
}

// With -1 as the length, the size includes the terminator, so the string is one shorter: "ü" gives
// 3 and a string of 2 bytes. A failed call gives an empty string.
std::string narrow(const wchar_t *wide)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

// Empty when the file has no version resource or it cannot be read.
std::vector<char> versionInfo(const std::wstring &file)
{
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &handle);
    std::vector<char> data(size);
    if (size == 0 || !GetFileVersionInfoW(file.c_str(), 0, size, data.data()))
        data.clear();
    return data;
}

std::string stringValue(std::vector<char> &info, const wchar_t *name)
{
    // The strings are filed under a language and code page key; text under another key counts as
    // missing.
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040704E4\\") + name;
    wchar_t *value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void **>(&value), &length))
        return "(missing)";
    // value points into info, so the text is copied out while that block exists.
    return narrow(value);
}

void checkProgram(const wchar_t *carrier, const char *name, const char *description,
                  const char *versionText, WORD major, WORD minor)
{
    std::vector<char> info = versionInfo(ownFolder() + L"\\" + carrier);
    CHECK(!info.empty(), name);
    // The queries below need a block to search.
    if (info.empty())
        return;
    CHECK_BYTES(stringValue(info, L"FileDescription"), description, name);
    CHECK_BYTES(stringValue(info, L"FileVersion"), versionText, name);
    CHECK_BYTES(stringValue(info, L"ProductVersion"), versionText, name);
    CHECK_BYTES(stringValue(info, L"ProductName"), name, name);
    CHECK_BYTES(stringValue(info, L"OriginalFilename"), std::string(name) + ".exe", name);

    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    CHECK(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void **>(&fixed), &length)
              && fixed != nullptr,
          name);
    if (fixed) {
        // The upper half holds the major and the lower half the minor number: "2.05" is 2 and 5.
        CHECK(HIWORD(fixed->dwFileVersionMS) == major, name);
        CHECK(LOWORD(fixed->dwFileVersionMS) == minor, name);
        CHECK(fixed->dwFileType == VFT_APP, name);
    }
}

} // namespace

int main()
{
    // The descriptions in UTF-8, as stringValue() gives them.
    checkProgram(L"versioninfo_kordex.exe", "Kordex",
                 "Kordex - Bilderkatalog der Einheiten von GDI und Nod", "1.01", 1, 1);
    checkProgram(L"versioninfo_quirnal.exe", "Quirnal", "Quirnal - Editor für Hilfeprojekte",
                 "2.05", 2, 5);
    return plaincheck::finish("check_versioninfo");
}
