// helppictures <picture folder> <topic.rtf>...: renews the window pictures that the topics mark
// with the PNG files of the same names in the folder (as the snapshot programs write them).
// A topic is rewritten only when its pictures changed.

#include "helppictures.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace {

std::optional<std::string> readFile(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (file.bad())
        return std::nullopt;
    return std::move(bytes).str();
}

// Written beside the topic first and moved over it, so that a failed write leaves it whole.
bool replaceFile(const std::filesystem::path &path, const std::string &bytes)
{
    std::filesystem::path written = path;
    written += ".new";
    {
        std::ofstream file(written, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        file.close();
        if (!file)
            return false;
    }
    std::error_code error;
    std::filesystem::rename(written, path, error);
    return !error;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::cerr << "usage: helppictures <picture folder> <topic.rtf>...\n";
        return 2;
    }
    const std::filesystem::path pictures = std::filesystem::u8path(argv[1]);
    const helppictures::PictureSource source = [&](std::string_view name) {
        return readFile(pictures / std::filesystem::u8path(name));
    };
    bool whole = true;
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path topic = std::filesystem::u8path(argv[i]);
        const std::optional<std::string> rtf = readFile(topic);
        if (!rtf) {
            std::cerr << "cannot read " << topic.string() << '\n';
            whole = false;
            continue;
        }
        const helppictures::Renewal renewal = helppictures::renewPictures(*rtf, source);
        for (const std::string &name : renewal.missing) {
            std::cerr << topic.string() << ": no picture " << name << '\n';
            whole = false;
        }
        if (renewal.rtf == *rtf)
            continue;
        if (!replaceFile(topic, renewal.rtf)) {
            std::cerr << "cannot write " << topic.string() << '\n';
            whole = false;
            continue;
        }
        std::cout << "renewed " << topic.string() << '\n';
    }
    return whole ? 0 : 1;
}
