/*
 * Single-byte `read` and `write` carry everything here: the block and big-endian forms are by
 * default built on them, and an array source replaces the block read with one copy.
 */
#include "rt/streams.h"

#include <algorithm>

#include "rt/exception.h"

int32_t JInputStream::readBytes(Bytes& array, int32_t offset, int32_t length) {
    int32_t stored = 0;
    for (; stored < length; ++stored) {
        const int32_t byte = read();
        // An end after some bytes gives the short count; the next call then reports the end.
        if (byte < 0) return stored == 0 ? EndOfStream : stored;
        array[offset + stored] = static_cast<signed char>(byte);
    }
    return stored;
}

int32_t JByteArrayInputStream::read() {
    // Unsigned, or a stored 0xFF would look like EndOfStream.
    return position < count ? static_cast<uint8_t>((*buffer)[position++]) : EndOfStream;
}

int32_t JByteArrayInputStream::readBytes(Bytes& array, int32_t offset, int32_t length) {
    if (position >= count) return EndOfStream;
    // The check above keeps the upper limit positive. A negative length copies nothing.
    const int32_t size = std::clamp(length, 0, count - position);
    const int64_t end = int64_t{offset} + size;
    if (offset < 0 || end > array.length) throwArrayIndexOutOfBounds(static_cast<int32_t>(end), array.length);
    std::copy_n(buffer->begin() + position, size, array.begin() + offset);
    position += size;
    return size;
}

int32_t JDataInputStream::readUnsignedByte() {
    const int32_t byte = source->read();
    if (byte < 0) throwException(JException::EOFException, "EOFException");
    return byte;
}

uint32_t JDataInputStream::readBigEndian(size_t size) {
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i) {
        // The bytes 0x12 and 0x34 give 0x1234.
        value = value << 8 | static_cast<uint32_t>(readUnsignedByte());
    }
    return value;
}

void JOutputStream::writeBytes(const Bytes& array, int32_t offset, int32_t length) {
    for (int32_t i = 0; i < length; ++i) {
        write(array[offset + i]);
    }
}

void JDataOutputStream::writeShort(int32_t value) {
    // The higher bits may stay, since `write` takes just the low eight.
    write(value >> 8);
    write(value);
}

void JDataOutputStream::writeInt(int32_t value) {
    writeShort(value >> 16);
    writeShort(value);
}
