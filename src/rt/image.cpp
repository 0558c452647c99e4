/*
 * Gives an image its pixels, picks the animation frame that is due and keeps the runs of visible
 * pixels in each row. `pixels` points at the image's own raster or at one of `frames`, and
 * currentPixels() moves it as the clock advances. The runs are built from `pixels` on first
 * request and dropped by getGraphics(), since drawing can change which pixels show.
 */
#include "rt/image.h"

#include <algorithm>
#include <new>
#include <numeric>

#include "rt/graphics.h"
#include "rt/pixel_rows.h"

namespace {

size_t pixelCount(int32_t width, int32_t height) {
    constexpr int64_t MaxPixels = (1 << 29) - 1;
    // The 64-bit product keeps 65536 x 65536 from wrapping to 0. The signs are tested apart, since
    // two negative sizes give a positive product.
    const int64_t count = int64_t{width} * height;
    if (width < 0 || height < 0 || count > MaxPixels) throw std::bad_array_new_length();
    return static_cast<size_t>(count);
}

std::vector<JImage::Span> visibleRuns(const uint32_t* row, int32_t width) {
    const auto visible = [](uint32_t pixel) { return (pixel & AlphaMask) != 0; };
    const uint32_t* rowEnd = row + width;
    std::vector<JImage::Span> runs;
    // Alphas 0, 255, 255, 0, 9 give the runs [1, 3) and [4, 5).
    for (const uint32_t* start = std::find_if(row, rowEnd, visible); start != rowEnd;) {
        const uint32_t* end = std::find_if_not(start, rowEnd, visible);
        runs.push_back({static_cast<int32_t>(start - row), static_cast<int32_t>(end - row)});
        start = std::find_if(end, rowEnd, visible);
    }
    return runs;
}

}  // namespace

JImage::JImage(int32_t imageWidth, int32_t imageHeight, int32_t imageType)
    : width(imageWidth),
      height(imageHeight),
      type(imageType),
      still(pixelCount(imageWidth, imageHeight), imageType == Opaque ? colorBlack : 0) {
    pixels = still.data();
}

JGraphics JImage::getGraphics() {
    spans.clear();
    return JGraphics(this);
}

uint32_t* JImage::currentPixels() {
    if (frames.size() > 1) {
        const int64_t now = clock();
        if (startTime < 0) startTime = now;
        pixels = frames[frameAt(now - startTime)].data();
    }
    return pixels;
}

size_t JImage::frameAt(int64_t elapsed) const {
    const int64_t total = std::accumulate(delays.begin(), delays.end(), int64_t{0});
    if (frames.empty() || total <= 0) return 0;
    const size_t last = frames.size() - 1;
    if (loopCount > LoopForever && elapsed >= total * loopCount) return last;

    int64_t time = elapsed % total;
    // With delays 100, 200, 100 and endless looping, 650 ms leaves 250, then 150 after frame 0, so
    // frame 1 is due.
    for (size_t frame = 0; frame < std::min(last, delays.size()); ++frame) {
        if (time < delays[frame]) return frame;
        time -= delays[frame];
    }
    return last;
}

const JImage::SpanRows& JImage::opaqueSpans() {
    if (spans.empty()) {
        for (ptrdiff_t y = 0; y < height; ++y) {
            spans.push_back(visibleRuns(pixels + y * width, width));
        }
    }
    return spans;
}

const JImage::SpanRows* JImage::usableSpans() {
    // The runs describe a single raster, so an animation gets none.
    return type == WithAlpha && !drawnInto && frames.size() <= 1 && pixels ? &opaqueSpans() : nullptr;
}
