#pragma once

#include <filesystem>

namespace helpformat {

// The file a topic's path line names. A relative path is taken relative to the folder of the
// project file, so that a project builds the same way wherever the program that builds it was
// started; an absolute path (as the topic dialogs write) is used as written.
std::filesystem::path topicFilePath(const std::filesystem::path &projectFile,
                                    const std::filesystem::path &asWritten);

} // namespace helpformat
