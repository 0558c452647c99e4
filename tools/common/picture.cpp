/*
 * Moves pictures between memory and PNG files through libpng's simplified API. Both writers go
 * through encode(), where the colour table decides the format: with one, pixels are palette
 * indices of a byte each; without one, they are four-byte RGBA values. Failures in libpng are
 * thrown as exceptions that name the path.
 */
#include "common/picture.h"

#include <png.h>

#include <stdexcept>

namespace tools {
namespace {

void encode(const std::filesystem::path& path, int width, int height, const void* pixels,
            std::span<const Rgba> colours) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = colours.empty() ? PNG_FORMAT_RGBA : PNG_FORMAT_RGBA_COLORMAP;
    image.colormap_entries = colours.size();
    // An upper bound for the encoded size; the write call replaces it with the real size, and the
    // buffer is then cut down to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, colours.data())) {
        throw std::runtime_error(path.string() + ": " + image.message);
    }
    bytes.resize(size);
    writeFile(path, bytes);
}

}  // namespace

TranslucentPicture readPng(const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const bool opened = png_image_begin_read_from_file(&image, path.c_str()) != 0;
    // Set after the header is read, because that call fills in the file's own format; libpng then
    // converts the pixels to RGBA.
    image.format = PNG_FORMAT_RGBA;
    std::vector<Rgba> pixels(image.width * image.height);
    if (!opened || png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
        throw std::runtime_error("cannot read " + path.string());
    }
    const int width = static_cast<int>(image.width), height = static_cast<int>(image.height);
    return rasterOf(width, height, [&](int x, int y) { return pixels[y * width + x]; });
}

void writePng(const std::filesystem::path& path, const Picture& picture, const Palette& palette) {
    encode(path, picture.width(), picture.height(), picture.pixels().data(), palette.colours());
}

void writePng(const std::filesystem::path& path, const TranslucentPicture& picture) {
    encode(path, picture.width(), picture.height(), picture.pixels().data(), {});
}

}  // namespace tools
