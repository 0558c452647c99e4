#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "common/picture.h"
#include "common/source.h"

namespace {

// Which way a figure faces, as the player reads it. The game draws each character's walk from two series of
// frames, the front three-quarter view (facing the lower right) and the back one (facing the upper right),
// and mirrors each of them about its middle for the other two ways: a frame, its mirror image, the frame from
// behind and that one's mirror image are the four facings on the screen, and each must read apart from the
// rest.

constexpr int FrameWidth = 20;
constexpr int WalkFrames = 8;

// A lead that reads at a glance on the screen takes at least as much of the outline as a feature two pixels
// wide and as tall as a face, six rows, that the mirror image has on the other side: the head turned out over
// the shoulder, the hood drawn over to one side.
constexpr int Legible = 2 * 6;
// The face itself is smaller: at least one column of it, as tall as it is, beyond the middle of the figure.
constexpr int FaceLead = 6;

// Head and shoulders: the rows from the top of the outline down to the arms. Below them the robes of most of
// the cast are alike from every side, and the foot in front changes with the step.
constexpr int UpperRows = 16;
constexpr int HeadRows = 12;

/// What the eye picks out at the size of a figure on the screen: his outline, his skin and the rest. The
/// shades of the cloth are left out: lit from one side, a mirrored figure is lit from the other, and that
/// tells nobody which way he looks.
enum class Kind { Clear, Ink, Skin, Cloth };

using Frame = std::vector<std::vector<Kind>>;

class Sheet {
public:
    Sheet()
        : palette_(MORVEK_SOURCE_DIR "/content/art/palette.txt"),
          pixels_(tools::readPng(MORVEK_BAKED_DIR "/res/sprites.png")) {}

    Frame frame(int left, int top, int height) const {
        Frame frame(height, std::vector<Kind>(FrameWidth));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < FrameWidth; ++x) frame[y][x] = kindOf(pixels_.at(left + x, top + y));
        }
        return frame;
    }

private:
    bool ofRamp(const tools::Rgba& pixel, const std::string& name) const {
        const tools::Ramp ramp = palette_.ramp(name);
        for (int shade = 0; shade < ramp.size; ++shade) {
            if (palette_.colours()[ramp[shade]] == pixel) return true;
        }
        return false;
    }

    Kind kindOf(const tools::Rgba& pixel) const {
        if (pixel.alpha == 0) return Kind::Clear;
        if (ofRamp(pixel, "ink")) return Kind::Ink;
        return ofRamp(pixel, "skin") ? Kind::Skin : Kind::Cloth;
    }

    tools::Palette palette_;
    tools::TranslucentPicture pixels_;
};

Frame mirrored(Frame frame) {
    for (auto& row : frame) std::ranges::reverse(row);
    return frame;
}

int topOf(const Frame& frame) {
    const auto row = std::ranges::find_if(frame, [](const auto& pixels) {
        return std::ranges::any_of(pixels, [](Kind k) { return k != Kind::Clear; });
    });
    return static_cast<int>(row - frame.begin());
}

/// How many more of the pixels that pass `counts` lie right of the frame's middle than left of it, in the
/// first `rows` rows of the figure. The game mirrors about that middle, so that is where the figure stands.
template <typename Counts>
int leadOf(const Frame& frame, int rows, Counts counts) {
    const int top = topOf(frame);
    int lead = 0;
    for (int y = top; y < std::min<int>(top + rows, static_cast<int>(frame.size())); ++y) {
        for (int x = 0; x < FrameWidth; ++x) {
            if (counts(frame[y][x])) lead += x < FrameWidth / 2 ? -1 : 1;
        }
    }
    return lead;
}

/// The pixels of the head and shoulders that differ in kind between two figures, however they stand side by
/// side: the same picture a few pixels to the left is still the same picture.
int difference(const Frame& a, const Frame& b) {
    constexpr int Slack = 3;
    const int top = std::min(topOf(a), topOf(b));
    const int bottom = std::min<int>(top + UpperRows, static_cast<int>(a.size()));
    const auto at = [](const Frame& frame, int y, int x) {
        return x >= 0 && x < FrameWidth ? frame[y][x] : Kind::Clear;
    };
    int best = std::numeric_limits<int>::max();
    for (int shift = -Slack; shift <= Slack; ++shift) {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = -Slack; x < FrameWidth + Slack; ++x)
                count += at(a, y, x) != at(b, y, x + shift) ? 1 : 0;
        }
        best = std::min(best, count);
    }
    return best;
}

/// A walk of the sprite sheet, at the rectangle from which the game reads it.
struct Walk {
    std::string puppet;
    std::array<Frame, WalkFrames> front;
    std::array<Frame, WalkFrames> back;
};

std::vector<Walk> walks() {
    const Sheet sheet;
    std::vector<Walk> walks;
    for (const tools::SourceLine& line :
         tools::readSource(MORVEK_SOURCE_DIR "/content/art/figures/sheet.txt")) {
        const std::vector<std::string> words = line.words();
        if (words[0] != "walk") continue;
        const int left = line.toInt(words[1]), top = line.toInt(words[2]), height = line.toInt(words[4]);
        Walk& walk = walks.emplace_back(Walk{words[5], {}, {}});
        for (int step = 0; step < WalkFrames; ++step) {
            walk.front[step] = sheet.frame(left + step * FrameWidth, top, height);
            walk.back[step] = sheet.frame(left + (WalkFrames + step) * FrameWidth, top, height);
        }
    }
    return walks;
}

class Facings : public testing::Test {
protected:
    static void SetUpTestSuite() { cast_ = walks(); }
    static std::vector<Walk> cast_;
};

std::vector<Walk> Facings::cast_;

TEST_F(Facings, EveryCharacterHasHisWalk) {
    ASSERT_EQ(cast_.size(), 22U);
}

TEST_F(Facings, TheHeadAndShouldersLeadTheWayTheFigureFaces) {
    // Both series face to the right; their mirror images then lead as far to the left.
    const auto opaque = [](Kind kind) { return kind != Kind::Clear; };
    for (const Walk& walk : cast_) {
        for (int step = 0; step < WalkFrames; ++step) {
            EXPECT_GE(leadOf(walk.front[step], UpperRows, opaque), Legible)
                << walk.puppet << " from the front, frame " << step;
            EXPECT_GE(leadOf(walk.back[step], UpperRows, opaque), Legible)
                << walk.puppet << " from behind, frame " << step;
        }
    }
}

TEST_F(Facings, AFaceSeenFromTheFrontIsTurnedTheWayHeGoes) {
    const auto skin = [](Kind kind) { return kind == Kind::Skin; };
    for (const Walk& walk : cast_) {
        const Frame& standing = walk.front[0];
        const bool faceless =
            std::ranges::none_of(standing, [&](const auto& row) { return std::ranges::any_of(row, skin); });
        if (faceless) continue;  // the hen
        for (int step = 0; step < WalkFrames; ++step) {
            EXPECT_GE(leadOf(walk.front[step], HeadRows, skin), FaceLead)
                << walk.puppet << ", frame " << step;
        }
    }
}

TEST_F(Facings, FrontAndBackReadApartFromEitherSide) {
    for (const Walk& walk : cast_) {
        for (int step = 0; step < WalkFrames; ++step) {
            // The lower right against the upper right and the upper left; the lower left against them is the
            // same comparison mirrored.
            EXPECT_GE(difference(walk.front[step], walk.back[step]), Legible)
                << walk.puppet << ", frame " << step;
            EXPECT_GE(difference(walk.front[step], mirrored(walk.back[step])), Legible)
                << walk.puppet << ", frame " << step << ", the back view mirrored";
        }
    }
}

}  // namespace
