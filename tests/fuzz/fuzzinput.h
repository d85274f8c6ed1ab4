#pragma once

// Cuts one fuzz input into the arguments of an operation. Fields end at a NUL byte, so the
// mutator can grow and shrink them independently; whatever remains after the fields is the
// last argument (usually a whole file) and may hold any byte.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

class Input
{
public:
    Input(const std::uint8_t *data, std::size_t size)
        : m_rest(reinterpret_cast<const char *>(data), size)
    { }

    std::uint8_t byte()
    {
        if (m_rest.empty())
            return 0;
        const auto value = static_cast<std::uint8_t>(m_rest.front());
        m_rest.remove_prefix(1);
        return value;
    }

    std::string_view field()
    {
        const auto end = m_rest.find('\0');
        const auto value = m_rest.substr(0, end);
        m_rest.remove_prefix(end == std::string_view::npos ? m_rest.size() : end + 1);
        return value;
    }

    std::string_view rest() const { return m_rest; }

private:
    std::string_view m_rest;
};

} // namespace fuzz

// A finding ends the run with a message that names the broken promise.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            fuzz::fail(#condition, __FILE__, __LINE__);                                            \
    } while (false)

namespace fuzz {
[[noreturn]] void fail(const char *condition, const char *file, int line);
}
