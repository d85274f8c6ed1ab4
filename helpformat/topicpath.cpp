#include "topicpath.h"

namespace helpformat {

namespace {

bool isSeparator(std::filesystem::path::value_type c)
{
    return c == '/' || c == std::filesystem::path::preferred_separator;
}

// A network path (\\server\share\...), which not every standard library takes for absolute.
bool isNetworkPath(const std::filesystem::path &path)
{
    const auto &text = path.native();
    return text.size() >= 2 && isSeparator(text[0]) && isSeparator(text[1]);
}

} // namespace

std::filesystem::path topicFilePath(const std::filesystem::path &projectFile,
                                    const std::filesystem::path &asWritten)
{
    // An empty path names no file; it must not come to name the project's folder.
    if (asWritten.empty() || asWritten.is_absolute() || isNetworkPath(asWritten))
        return asWritten;
    return projectFile.parent_path() / asWritten;
}

} // namespace helpformat
