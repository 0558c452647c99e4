/*
 * Implements paths and file streams over C library files. Input is loaded whole when the stream is
 * built; output goes through a buffered handle, whose errors may surface only at a later write,
 * sync or close.
 */
#include "rt/file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "rt/exception.h"
#include "rt/resources.h"

bool JFile::exists() const {
    return openFile(nativePath(path), "rb") != nullptr;
}

bool JFile::isPresent() const {
    const std::string name = nativePath(path);
    struct stat status {};
    // lstat does not follow links, so a dangling link counts as present. So does a name that
    // cannot be examined, for instance for lack of permission.
    return lstat(name.c_str(), &status) == 0 || errno != ENOENT;
}

int64_t JFile::length() const {
    return fileSize(openFile(nativePath(path), "rb")).value_or(0);
}

bool JFile::deleteFile() const {
    return std::remove(nativePath(path).c_str()) == 0;
}

bool JFile::renameTo(const JFile& destination) const {
    return std::rename(nativePath(path).c_str(), nativePath(destination.path).c_str()) == 0;
}

JFileInputStream::JFileInputStream(const jstring& path) : JFileInputStream(readFileBytesOrThrow(path)) {}

// The base class is built first, while `bytes` still owns the array. Moving the pointer afterwards
// leaves the array where it is.
JFileInputStream::JFileInputStream(std::unique_ptr<Bytes> bytes)
    : JByteArrayInputStream(*bytes), content(std::move(bytes)) {}

JFileOutputStream::JFileOutputStream(const jstring& filePath)
    : path(filePath), handle(openFile(nativePath(filePath), "wb")) {
    if (!handle) throwFileNotFound(path);
}

void JFileOutputStream::write(int32_t value) {
    if (handle && std::fputc(value, handle.get()) == EOF) fail();
}

void JFileOutputStream::sync() {
    if (!handle) return;
    std::FILE* file = handle.get();
    // The order matters: fflush hands the buffer to the system, and fsync then puts it on the
    // disk.
    if (std::fflush(file) != 0 || std::ferror(file) != 0 || fsync(fileno(file)) != 0) fail();
}

void JFileOutputStream::close() {
    if (!handle) return;
    // Has to be asked before fclose ends the handle. Releasing the handle keeps it from being
    // closed twice, even when fail() raises.
    const bool lostBytes = std::ferror(handle.get()) != 0;
    if (std::fclose(handle.release()) != 0 || lostBytes) fail();
}

void JFileOutputStream::fail() const {
    throwException(JException::IOException, "IOException: " + toUtf8(path));
}
