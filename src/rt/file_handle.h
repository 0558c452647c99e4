#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

/// A C library file that closes itself.
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

/// Null when the file cannot be opened.
FileHandle openFile(const std::string& path, const char* mode);

/// In bytes; nothing for what has no size, such as a folder.
std::optional<int64_t> fileSize(const FileHandle& file);
