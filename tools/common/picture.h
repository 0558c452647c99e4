#pragma once

#include <filesystem>
#include <vector>

#include "common/palette.h"

namespace tools {

/// A rectangle of pixels. Outside it, reading gives a clear pixel and writing does nothing.
template <typename Pixel>
class Raster {
public:
    Raster() = default;
    Raster(int width, int height, Pixel background = {})
        : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, background) {}

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Pixel>& pixels() const { return pixels_; }
    bool operator==(const Raster&) const = default;

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Pixel at(int x, int y) const { return contains(x, y) ? pixels_[y * width_ + x] : Pixel{}; }

    void set(int x, int y, Pixel pixel) {
        if (contains(x, y)) pixels_[y * width_ + x] = pixel;
    }

    void fill(int left, int top, int width, int height, Pixel pixel) {
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) set(x, y, pixel);
        }
    }

    /// Lays `other` over this one; its clear pixels leave what is there.
    void stamp(const Raster& other, int left, int top, bool mirrored = false) {
        for (int y = 0; y < other.height_; ++y) {
            for (int x = 0; x < other.width_; ++x) {
                const Pixel pixel = other.at(mirrored ? other.width_ - 1 - x : x, y);
                if (pixel != Pixel{}) set(left + x, top + y, pixel);
            }
        }
    }

    Raster cut(int left, int top, int width, int height) const {
        Raster part(width, height);
        part.stamp(*this, -left, -top);
        return part;
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

using Picture = Raster<Colour>;
/// For the few pictures that need partial transparency.
using TranslucentPicture = Raster<Rgba>;

/// A picture whose pixels are `pixelAt(x, y)`.
template <typename PixelAt>
auto rasterOf(int width, int height, PixelAt pixelAt) {
    Raster<decltype(pixelAt(0, 0))> raster(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) raster.set(x, y, pixelAt(x, y));
    }
    return raster;
}

TranslucentPicture readPng(const std::filesystem::path& path);

/// Writes a paletted PNG, the kind that the game can tint.
void writePng(const std::filesystem::path& path, const Picture& picture, const Palette& palette);
void writePng(const std::filesystem::path& path, const TranslucentPicture& picture);

}  // namespace tools
