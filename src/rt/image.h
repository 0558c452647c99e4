#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "rt/array.h"
#include "rt/console.h"
#include "rt/jstring.h"
#include "rt/object.h"

class JGraphics;

/// A raster of 0xAARRGGBB pixels (not premultiplied), top row first; still or animated.
class JImage : public JObj {
public:
    enum Type : int32_t { Opaque = 1, WithAlpha = 2 };

    static constexpr int32_t LoopForever = 0;
    static constexpr int64_t NotStarted = -1;

    using Raster = std::vector<uint32_t>;

    /// A run of pixels in a row that are not wholly transparent; `end` is exclusive.
    struct Span {
        int32_t start;
        int32_t end;
    };
    using SpanRows = std::vector<std::vector<Span>>;

    /// What all animations follow, in milliseconds.
    static inline int64_t (*clock)() = currentTimeMillis;

    int32_t width;
    int32_t height;
    int32_t type;
    /// The current frame. Once an image has been drawn somewhere, change it only through a JGraphics.
    uint32_t* pixels = nullptr;
    /// Empty for a still image.
    std::vector<Raster> frames;
    /// Milliseconds for each frame.
    std::vector<int32_t> delays;
    /// How many times the animation plays.
    int32_t loopCount = LoopForever;
    /// The clock at the first showing. Set it to NotStarted to rewind.
    int64_t startTime = NotStarted;
    /// Set for good once a JGraphics is made on the image.
    bool drawnInto = false;
    /// While set, all drawing into the image is skipped.
    bool suppressDrawing = false;

    /// Black when Opaque, transparent when WithAlpha.
    JImage(int32_t imageWidth, int32_t imageHeight, int32_t imageType);
    JImage(JImage&&) = default;
    JImage& operator=(JImage&&) = default;

    /// A fresh context, which borrows this image (see rt/graphics.h).
    JGraphics getGraphics();

    /// Moves `pixels` to the frame that is due now, and gives it.
    uint32_t* currentPixels();
    /// The frame that is due `elapsed` milliseconds after the first showing.
    size_t frameAt(int64_t elapsed) const;

    const SpanRows& opaqueSpans();
    /// The spans of a still image with alpha that nothing draws into; otherwise null.
    const SpanRows* usableSpans();

private:
    Raster still;
    SpanRows spans;
};

/// Decodes a PNG, a JPEG or all frames of a GIF; null when the bytes are none of these.
std::unique_ptr<JImage> decodeImage(const void* bytes, int32_t length);

/// The picture of that resource name, decoded once and kept for the run. Null when it is missing (which
/// is reported) or damaged.
JImage* loadImage(const jstring& name);

/// A picture from encoded bytes. Equal bytes share one image, which outlives the icon.
class JImageIcon : public JObj {
public:
    /// Never null: one transparent pixel stands in for missing or damaged bytes.
    JImage* image;

    explicit JImageIcon(const Bytes* encoded);
};
