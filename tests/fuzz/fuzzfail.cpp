/*
 * Reports a failed FUZZ_CHECK on stderr, then aborts, so it never returns.
 */
#include "fuzzinput.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void fail(const char *condition, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: broken: %s\n", file, line, condition);
    std::abort();
}

} // namespace fuzz
