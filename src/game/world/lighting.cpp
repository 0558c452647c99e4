/*
 * Recolours paletted PNG pictures in memory before they are decoded, and decides when the novice's
 * lamp shows and shines. Loading runs from the resource bytes through a lookup table built from
 * the shared tint to a rewritten palette chunk, which is then decoded. The tint is read at each
 * load, so it must be set beforehand.
 */
#include <algorithm>
#include <memory>
#include <string_view>

#include "game/engine/game.h"
#include "game/story/clock.h"
#include "game/world/entity_services.h"
#include "game/world/objects.h"
#include "rt/resources.h"

namespace {

// A PNG chunk is its length, its type, its data and a CRC of type and data; all but the data are four bytes.
constexpr int32_t WordSize = 4;

int32_t byteAt(const Bytes& png, int32_t offset) {
    // Bytes are signed here; without the cast, 0x80 and above would turn negative and spoil
    // lengths and checksums.
    return static_cast<uint8_t>(png[offset]);
}

/// The offset of the palette chunk's type.
int32_t findPalette(const Bytes& png) {
    constexpr int32_t SearchLength = 1000;
    const std::string_view file(reinterpret_cast<const char*>(png.data()), static_cast<size_t>(png.length));
    const size_t offset = file.find("PLTE");
    // A failed search returns the largest size_t, so this one test catches a missing palette as
    // well as a late one.
    if (offset >= SearchLength) throwArrayIndexOutOfBounds(SearchLength, SearchLength);
    return static_cast<int32_t>(offset);
}

uint32_t crc32(const Bytes& png, int32_t begin, int32_t end) {
    constexpr uint32_t Polynomial = 0xEDB88320;
    uint32_t crc = ~0U;
    for (int32_t offset = begin; offset < end; ++offset) {
        crc ^= static_cast<uint32_t>(byteAt(png, offset));
        for (int32_t bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ ((crc & 1) != 0 ? Polynomial : 0);
    }
    return ~crc;
}

void tintPalette(Bytes& png, const Recolouring& recolouring) {
    const int32_t type = findPalette(png);
    const int32_t begin = type + WordSize;
    // The big-endian length stands just before the type. Its low two bytes suffice, as a palette
    // has at most 256 * 3 = 768 bytes: 3 << 8 | 0.
    const int32_t end = begin + (byteAt(png, type - 2) << 8 | byteAt(png, type - 1));
    for (int32_t offset = begin; offset < end; ++offset) {
        const auto plain = static_cast<uint8_t>(png[offset]);
        png[offset] = static_cast<signed char>(recolouring.component((offset - begin) % 3, plain));
    }

    // Must follow the recolouring: the checksum covers the type and the new data, but not the
    // length, and a decoder may reject a mismatch.
    const uint32_t crc = crc32(png, type, end);
    for (int32_t i = 0; i < WordSize; ++i) png[end + i] = static_cast<signed char>(crc >> (24 - 8 * i));
}

}  // namespace

Recolouring::Recolouring(const Tint& tint) {
    for (int32_t channel = 0; channel < std::ssize(components); ++channel) {
        for (int32_t value = 0; value < std::ssize(components[channel]); ++value) {
            // The product is cut, not rounded: 255 at a tint of 0.5 gives 127. Negative products
            // become 0.
            const float product = std::max(static_cast<float>(value) * tint[channel], 0.0F);
            components[channel][value] = static_cast<uint8_t>(static_cast<int32_t>(product));
        }
    }
}

JImage* TintedImages::loadTintedImage(const jstring& path) {
    const std::unique_ptr<Bytes> png = getResourceBytes(path);
    if (!png) return loadImage(path);  // Which reports it.
    tintPalette(*png, Recolouring(tint));
    return JImageIcon(png.get()).image;
}

bool LampPictures::lampIsInView() {
    return Game::spriteOf(novice()).visible && Objects::holdsObjects(Who::Novice, Item::Lamp);
}

bool LampPictures::lampLightsRoom() {
    // Light alone is not enough: the friar's cell gets no halo, nor does any room while the fire
    // burns.
    return lampIsInView() && Clock::hour == Hour::Night && Game::screenLit &&
           !Game::showsScreen(Screen::FriarsCell) && !Sprite::fireBurning;
}
