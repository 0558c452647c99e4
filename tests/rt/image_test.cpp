/*
 * Decodes small PNG and GIF byte strings and looks at their pixels, their timing and how loaded
 * images are shared. gif builds an animation, replaced alters its bytes, and decode hands the
 * result to the decoder. Tests that load by name first write a file below the fresh base
 * directory. Time is steered through frameAt and startTime, so nothing has to wait.
 */
#include "rt/image.h"

#include <gmock/gmock.h>

#include <optional>

#include "rt/fixtures.h"

using namespace std::string_literals;

namespace {

/// Two pixels: FF112233 and 80AABBCC.
const std::string Png =
    "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01"
    "\x08\x06\x00\x00\x00\xF4\x22\x7F\x8A\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9C\x63\x10\x54\x32\xFE"
    "\xBF\x6A\xF7\x99\x06\x00\x0E\x9D\x04\x17\x2C\x31\xFF\x00\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42"
    "\x60\x82"s;

/// One pixel that is red and blue by turns. The delays are in hundredths of a second.
std::string gif(std::initializer_list<char> delays, std::optional<uint16_t> repetitions) {
    // The s suffix keeps the zero bytes within the literals; a plain C string would end at the
    // first.
    std::string bytes = "GIF89a\1\0\1\0\x80\0\0\xFF\0\0\0\0\xFF"s;
    // Leaving the block out differs from a count of 0: without it the animation plays once, with 0
    // it goes round for ever.
    if (repetitions) {
        // The low byte goes first, so 256 is written as 0, 1.
        bytes += "\x21\xFF\x0BNETSCAPE2.0\3\1" + bigEndian(*repetitions, 1) +
                 bigEndian(*repetitions >> 8, 1) + '\0';
    }
    bool blue = false;
    for (const char delay : delays) {
        bytes += "\x21\xF9\4\0"s + delay + "\0\0\0"s;
        bytes += "\x2C\0\0\0\0\1\0\1\0\0\2\2"s + (blue ? '\x4C' : '\x44') + "\1\0"s;
        blue = !blue;
    }
    return bytes + ';';
}

std::string replaced(std::string bytes, const std::string& from, const std::string& to) {
    // Going on behind the inserted text keeps it from being replaced again. `from` must not be
    // empty, or the loop would not end.
    for (size_t at = 0; (at = bytes.find(from, at)) != std::string::npos; at += to.size()) {
        bytes.replace(at, from.size(), to);
    }
    return bytes;
}

std::unique_ptr<JImage> decode(const std::string& encoded) {
    const Bytes bytes = bytesOf(encoded);
    return decodeImage(bytes.data(), bytes.length);
}

using Images = InFreshBaseDir;

}  // namespace

TEST_F(Images, AreDecodedOnceToArgb) {
    writeFile("res/a.png", Png);
    const JImage* image = loadImage(u"a.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(std::tuple(image->width, image->height, image->type), std::tuple(2, 1, JImage::WithAlpha));
    EXPECT_EQ(image->pixels[0], 0xFF112233);
    EXPECT_EQ(image->pixels[1], 0x80AABBCC);
    // With the file emptied, the second call can only succeed by giving the image already loaded.
    writeFile("res/a.png", "");
    EXPECT_EQ(loadImage(u"a.png"), image);
}

TEST_F(Images, AMissingOneIsReportedEachTimeAndADamagedOneNever) {
    writeFile("res/damaged.png", Png.substr(0, 45));
    const std::string errors = errorsDuring([&] {
        for (const jstring& name : JArr<jstring>{u"gone.png", u"damaged.png", nullptr, u"gone.png"}) {
            EXPECT_EQ(loadImage(name), nullptr);
        }
    });
    EXPECT_EQ(errors, "falta recurso: res/gone.png\nfalta recurso: res/gone.png\n");
    // A miss is not remembered, so the image is found once its file exists.
    writeFile("res/gone.png", Png);
    EXPECT_NE(loadImage(u"gone.png"), nullptr);
}

TEST_F(Images, ACutOffFileGivesNullOrWhatWasDecoded) {
    for (const std::string& whole : {Png, gif({5, 5, 5}, 0)}) {
        for (size_t size = 0; size < whole.size(); ++size) {
            const auto image = decode(whole.substr(0, size));
            if (!image) continue;
            EXPECT_GT(size, 40U);
            // What was decoded of a cut file may start with a clear pixel or the right first
            // colour, but with nothing else.
            EXPECT_THAT(image->currentPixels()[0], testing::AnyOf(0U, 0xFF112233, 0xFFFF0000)) << size;
        }
    }
}

TEST(Animation, AFrameThatAsksForThePreviousOneBackGetsTheBackground) {
    // Red is transparent, so the third frame shows what the second has left.
    const auto image = decode(replaced(gif({5, 5, 5}, 0), "\x21\xF9\4\0"s, "\x21\xF9\4\x0D"s));
    ASSERT_NE(image, nullptr);
    // The new flags apply to all three frames. Had the blue of this frame been left standing, the
    // next would be blue too.
    EXPECT_EQ(image->frames.at(1)[0], 0xFF0000FF);
    EXPECT_EQ(image->frames.at(2)[0], 0U);
}

TEST(Animation, OfNoPixelsOrOfTooManyIsRefused) {
    const std::string onePixelSquare = "\1\0\1\0"s;
    // Alters the size wherever it occurs, in the header and in the frames. The "89a" in the next
    // check limits the change to the header, which then asks for 8192 * 8192 = 67,108,864 pixels.
    EXPECT_EQ(decode(replaced(gif({5, 5}, 0), onePixelSquare, "\0\0\0\0"s)), nullptr);
    EXPECT_EQ(decode(replaced(gif({5, 5}, 0), "89a" + onePixelSquare, "89a\0\x20\0\x20"s)), nullptr);
}

TEST_F(Images, IconsOfEqualBytesShareAPicture) {
    const Bytes png = bytesOf(Png);
    const Bytes same = bytesOf(Png);
    const Bytes damaged = bytesOf("GIF89a");
    // Pictures are matched by content, as png and same are separate arrays.
    EXPECT_EQ(JImageIcon(&png).image, JImageIcon(&same).image);
    EXPECT_EQ(JImageIcon(&png).image->width, 2);
    // Damaged or null bytes give a single clear pixel and not a null image.
    for (const JImage* blank : {JImageIcon(&damaged).image, JImageIcon(nullptr).image}) {
        EXPECT_EQ(std::tuple(blank->width, blank->height, blank->pixels[0]), std::tuple(1, 1, 0U));
    }
}

TEST(Animation, FollowsItsDelaysAndHoldsTheLastFrame) {
    // Hundredths become milliseconds. 0 and 1 are replaced by 100, while 2 stays 20.
    EXPECT_EQ(decode(gif({0, 1, 2}, 0))->delays, (std::vector{100, 100, 20}));
    struct Case {
        std::optional<uint16_t> repetitions;
        int64_t elapsed;
        size_t frame;
    };
    // One showing lasts 100 + 200 + 100 = 400 ms. A count of 2 means three showings: 850 is 50 ms
    // into the third, and 1200 holds the last frame. For 256, 102450 is 256 * 400 + 50, still
    // within the final showing; with its bytes swapped the count would be 1 and frame 2 would be
    // held.
    const Case cases[] = {{0, 99, 0},   {0, 100, 1}, {0, 300, 2},  {0, 450, 0},      {{}, 250, 1},
                          {{}, 450, 2}, {2, 850, 0}, {2, 1200, 2}, {256, 102'450, 0}};
    for (const auto& [repetitions, elapsed, frame] : cases) {
        EXPECT_EQ(decode(gif({10, 20, 10}, repetitions))->frameAt(elapsed), frame) << elapsed;
    }
}

TEST(Animation, StartsAtItsFirstShowingAndCanBeRewound) {
    const auto image = decode(gif({120, 120}, {}));
    EXPECT_EQ(image->currentPixels()[0], 0xFFFF0000);
    // Moves the start back by the whole first delay, which stands in for waiting.
    image->startTime -= 1200;
    EXPECT_EQ(image->currentPixels()[0], 0xFF0000FF);
    image->startTime = JImage::NotStarted;
    EXPECT_EQ(image->currentPixels()[0], 0xFFFF0000);
}
