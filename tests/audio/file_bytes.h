#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

// The content of a file from byte `from` to its end; empty when it cannot be read.
inline std::vector<std::uint8_t> ReadFileBytes(const std::string& path, std::uintmax_t from = 0) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || from >= size) return {};
    std::vector<std::uint8_t> bytes(size - from);
    std::ifstream file(path, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(from));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}
