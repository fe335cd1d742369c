// Whole files as bytes for the tests of the engine (no toolkit), and the real
// draws beside the source tree.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The file's bytes; a file that cannot be read stops the test.
inline std::string bytesOf(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path &file, std::string_view contents)
{
    std::ofstream(file, std::ios::binary) << contents;
}

#ifdef LOTO6_DATA_DIR
// A file of the real draws, by name.
inline std::string realDataBytes(const char *name)
{
    const std::filesystem::path file = std::filesystem::path(LOTO6_DATA_DIR) / name;
    if (!std::filesystem::exists(file)) {
        throw std::runtime_error("real draw data missing: " + file.string());
    }
    return bytesOf(file);
}
#endif

// The lines of a CR LF text, without their line ends.
inline std::vector<std::string> crLfLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
}
