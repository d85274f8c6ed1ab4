#pragma once

// Checks for the few test programs that must also run where Qt Test is not available (the
// Windows cross-build under Wine). Each failure prints where it happened and both values with
// every byte visible; the program's exit code is the number of failures.

#include <cstdio>
#include <string>
#include <string_view>

namespace plaincheck {

inline int &failures()
{
    static int count = 0;
    return count;
}

inline std::string visible(std::string_view bytes)
{
    std::string out = "\"";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\r')
            out += "\\r";
        else if (byte == '\n')
            out += "\\n";
        else if (byte == '"' || byte == '\\')
            out += std::string("\\") + c;
        else if (byte < 0x20 || byte >= 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            out += hex;
        } else
            out += c;
    }
    return out + "\"";
}

inline void fail(const char *file, int line, const std::string &what)
{
    ++failures();
    std::printf("FAIL %s:%d: %s\n", file, line, what.c_str());
    std::fflush(stdout);
}

inline void checkEqual(std::string_view actual, std::string_view expected, const char *row,
                       const char *file, int line)
{
    if (actual != expected)
        fail(file, line,
             std::string(row) + "\n  actual   " + visible(actual) + "\n  expected "
                 + visible(expected));
}

inline int finish(const char *program)
{
    std::printf("%s: %s (%d failed)\n", program, failures() == 0 ? "passed" : "FAILED", failures());
    return failures();
}

} // namespace plaincheck

#define CHECK(condition, row)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            plaincheck::fail(__FILE__, __LINE__, std::string(row) + ": " #condition);              \
    } while (false)

#define CHECK_BYTES(actual, expected, row)                                                         \
    plaincheck::checkEqual((actual), (expected), (row), __FILE__, __LINE__)
