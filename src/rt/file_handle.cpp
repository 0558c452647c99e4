/*
 * Opens C library files and measures them through the open descriptor, so the size belongs to the
 * opened file even if its name has moved.
 */
#include "rt/file_handle.h"

#include <sys/stat.h>

FileHandle openFile(const std::string& path, const char* mode) {
    return FileHandle(std::fopen(path.c_str(), mode));
}

std::optional<int64_t> fileSize(const FileHandle& file) {
    struct stat status {};
    if (!file || fstat(fileno(file.get()), &status) != 0 || S_ISDIR(status.st_mode)) return std::nullopt;
    return status.st_size;
}
