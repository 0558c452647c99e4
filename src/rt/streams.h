#pragma once

#include <cstdint>
#include <vector>

#include "rt/array.h"
#include "rt/object.h"

class JInputStream : public JObj {
public:
    static constexpr int32_t EndOfStream = -1;

    /// The next byte as 0..255, or EndOfStream.
    virtual int32_t read() { return EndOfStream; }
    /// Reads up to `length` bytes into `array` at `offset`. Gives their number, or EndOfStream.
    virtual int32_t readBytes(Bytes& array, int32_t offset, int32_t length);
    virtual int32_t available() { return 0; }
    virtual void close() {}
};

/// Reads an array that must outlive the stream.
class JByteArrayInputStream : public JInputStream {
public:
    explicit JByteArrayInputStream(const Bytes& source) : buffer(&source), count(source.length) {}
    explicit JByteArrayInputStream(Bytes&&) = delete;

    int32_t read() override;
    int32_t readBytes(Bytes& array, int32_t offset, int32_t length) override;
    int32_t available() override { return count - position; }

private:
    const Bytes* buffer;
    int32_t position = 0;
    int32_t count;
};

/// Reads big-endian values from a stream that it borrows. Running out of data raises EOFException.
class JDataInputStream : public JInputStream {
public:
    explicit JDataInputStream(JInputStream& wrapped) : source(&wrapped) {}

    int32_t read() override { return source->read(); }
    int32_t readBytes(Bytes& array, int32_t offset, int32_t length) override {
        return source->readBytes(array, offset, length);
    }
    int32_t available() override { return source->available(); }
    void close() override { source->close(); }

    int32_t readUnsignedByte();
    int8_t readByte() { return static_cast<int8_t>(readUnsignedByte()); }
    bool readBoolean() { return readUnsignedByte() != 0; }
    int16_t readShort() { return static_cast<int16_t>(readBigEndian(sizeof(int16_t))); }
    int32_t readInt() { return static_cast<int32_t>(readBigEndian(sizeof(int32_t))); }

private:
    uint32_t readBigEndian(size_t size);

    JInputStream* source;
};

class JOutputStream : public JObj {
public:
    /// Writes the low eight bits.
    virtual void write(int32_t value) = 0;
    virtual void writeBytes(const Bytes& array, int32_t offset, int32_t length);
    virtual void flush() {}
    virtual void close() {}
};

class JByteArrayOutputStream : public JOutputStream {
public:
    void write(int32_t value) override { written.push_back(static_cast<signed char>(value)); }
    Bytes toByteArray() const { return Bytes(written); }

private:
    std::vector<signed char> written;
};

/// Writes big-endian values to a stream that it borrows.
class JDataOutputStream : public JOutputStream {
public:
    explicit JDataOutputStream(JOutputStream& wrapped) : sink(&wrapped) {}

    void write(int32_t value) override { sink->write(value); }
    void flush() override { sink->flush(); }
    void close() override { sink->close(); }

    void writeByte(int32_t value) { write(value); }
    void writeBoolean(bool value) { write(value ? 1 : 0); }
    void writeShort(int32_t value);
    void writeInt(int32_t value);

private:
    JOutputStream* sink;
};
