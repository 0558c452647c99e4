/*
 * File reads try the data archive first and fall back to a plain file. Both are found through
 * `baseDir`, which is consulted on each call, and the opened archive is cached until that folder
 * changes.
 */
#include "rt/resources.h"

#include <algorithm>
#include <mutex>
#include <optional>

#include "rt/archive.h"
#include "rt/exception.h"
#include "rt/file_handle.h"

namespace {

/// Guards the archive, whose readers share one file position.
std::mutex resourceMutex;

/// The base directory's archive, or null. Each directory gets one try. Needs `resourceMutex`.
Archive* currentArchive() {
    static std::optional<std::string> triedDir;
    static std::optional<Archive> archive;
    // Unset at first, so even an empty `baseDir` gets its try. A failed opening is remembered too.
    if (triedDir != baseDir) {
        triedDir = baseDir;
        archive = Archive::openDataFile(resolvePath(Archive::FileName));
    }
    return archive ? &*archive : nullptr;
}

}  // namespace

jstring getBaseDir() {
    return jstringFromUtf8(baseDir);
}

std::string nativePath(const jstring& path) {
    const std::string asText = toUtf8(getBaseDir());
    std::string name = toUtf8(path);
    // Text conversion turns each byte of a four-byte UTF-8 character into a question mark, so the
    // converted prefix may differ from the real one, even in length.
    if (name.starts_with(asText)) name.replace(0, asText.size(), baseDir);
    return name;
}

std::string resolvePath(std::string_view path) {
    // A path of slashes alone finds no other character; the minimum then removes all of it.
    path.remove_prefix(std::min(path.find_first_not_of('/'), path.size()));
    return baseDir + std::string(path);
}

std::unique_ptr<Bytes> getResourceBytes(const jstring& name) {
    return readFileBytes(resolvePath("res/" + toUtf8(name)));
}

std::unique_ptr<Bytes> readFileBytes(const std::string& resolvedPath) {
    // The lock lasts to the end of this if statement, covering the archive read but not the plain
    // file.
    if (const std::scoped_lock lock(resourceMutex); Archive* archive = currentArchive()) {
        const std::string name = resolvedPath.substr(resolvedPath.starts_with(baseDir) ? baseDir.size() : 0);
        if (const Archive::Entry* entry = archive->find(name)) return archive->read(*entry);
    }
    const FileHandle file = openFile(resolvedPath, "rb");
    const std::optional<int64_t> size = fileSize(file);
    return size ? readBlock(file, 0, *size) : nullptr;
}

std::unique_ptr<Bytes> readFileBytesOrThrow(const jstring& resolvedPath) {
    auto bytes = readFileBytes(nativePath(resolvedPath));
    if (!bytes) throwFileNotFound(resolvedPath);
    return bytes;
}

bool hasDataFile() {
    const std::scoped_lock lock(resourceMutex);
    return currentArchive() != nullptr;
}
