#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "rt/file_handle.h"
#include "rt/jstring.h"
#include "rt/streams.h"

/// A path. Nothing here raises.
class JFile : public JObj {
public:
    jstring path;

    explicit JFile(jstring filePath) : path(std::move(filePath)) {}

    /// Whether the file can be opened for reading.
    bool exists() const;
    /// Whether anything may have this name, readable or not: false only when it is surely free.
    bool isPresent() const;
    /// In bytes; 0 when the file cannot be read.
    int64_t length() const;
    bool deleteFile() const;
    /// Moves the file in one step, replacing whatever file `destination` names.
    bool renameTo(const JFile& destination) const;
};

/// Reads a whole file at once, from the data archive if that holds it. Raises FileNotFoundException.
class JFileInputStream : public JByteArrayInputStream {
public:
    explicit JFileInputStream(const jstring& path);
    static JFileInputStream fromFile(const JFile& file) { return JFileInputStream(file.path); }

private:
    explicit JFileInputStream(std::unique_ptr<Bytes> bytes);

    std::unique_ptr<Bytes> content;
};

/// Creates or truncates a file, or raises FileNotFoundException. A failed write, sync or close raises
/// IOException. The destructor closes silently, so call close() to learn whether all arrived.
class JFileOutputStream : public JOutputStream {
public:
    explicit JFileOutputStream(const jstring& filePath);
    static JFileOutputStream fromFile(const JFile& file) { return JFileOutputStream(file.path); }

    /// Does nothing once the stream is closed.
    void write(int32_t value) override;
    /// Returns when all that was written is on the disk.
    void sync();
    void close() override;

private:
    [[noreturn]] void fail() const;

    jstring path;
    FileHandle handle;
};
