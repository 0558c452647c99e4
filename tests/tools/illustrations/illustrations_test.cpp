/*
 * Bakes small layouts in a scratch folder and checks the films or error messages that come out,
 * then checks the pictures already baked into the resources. In both halves a picture comes back
 * through decodeImage, so the comparison is with decoded pixels and not with file bytes. The first
 * half needs only the art sources, while the second needs the baked directory to be filled before
 * it runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "illustrations/studio.h"
#include "rt/image.h"
#include "support/scratch_folder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Alpha is in the top byte, so besides being a colour, `Black` is the smallest fully opaque value:
// `pixel >= Black` holds exactly when alpha is 0xFF, whatever the other three bytes are.
constexpr uint32_t Black = 0xFF000000, White = 0xFFFFFFFF;

// Throws instead of returning null, so callers can dereference the result at once.
std::unique_ptr<JImage> decoded(const std::string& bytes) {
    std::unique_ptr<JImage> image = decodeImage(bytes.data(), static_cast<int32_t>(bytes.size()));
    if (!image) throw std::runtime_error("the game cannot decode the picture");
    return image;
}

std::unique_ptr<JImage> baked(const std::string& name) {
    return decoded(contentsOf(MORVEK_BAKED_DIR "/res/" + name));
}

class StudioTest : public testing::Test {
protected:
    // The layout always goes to test.layout, the name that the expected messages begin with, and
    // the films are read back from the same folder.
    void run(const std::string& layout) {
        const tools::Palette palette(MORVEK_SOURCE_DIR "/content/art/palette.txt");
        folder.write("test.layout", layout);
        tools::illustrations::Studio(palette, MORVEK_SOURCE_DIR "/content/art/letters", folder.path())
            .run(folder.path("test.layout"));
    }

    ScratchFolder folder;
};

TEST_F(StudioTest, TheGameSeesEveryFrameOfAFilmAsItWasPainted) {
    run(R"(scene dot
               layer shot 3 1
               all ink.0
               during 0 2
               box $1 0:0/2:2 0 1 1
           end
           film dot.gif 4 70 dot snow.6)");

    const auto film = decoded(folder.read("dot.gif"));
    // The box slides from column 0 to column 2 during steps 0 to 2, so halfway, at step 1, it is
    // at column 1. The fourth frame lies past that span and shows only the black ground.
    EXPECT_THAT(film->frames,
                ElementsAre(ElementsAre(White, Black, Black), ElementsAre(Black, White, Black),
                            ElementsAre(Black, Black, White), ElementsAre(Black, Black, Black)));
    EXPECT_THAT(film->delays, testing::Each(70));
    EXPECT_EQ(film->loopCount, 1);
}

TEST_F(StudioTest, AMistakeIsReportedAtItsLine) {
    folder.write("words.txt", "greeting en Good evening\n");
    const std::pair<const char*, const char*> cases[] = {
        {"box ink.0 0 0 1", "test.layout:2: too few words"},
        {"all ink.0, shine 5 1 1", "test.layout:2: no clause named 'shine'"},
        {"all ink.0, tone 5 1", "test.layout:2: too many words"},
        {"play nothing", "test.layout:2: no scene named nothing"},
        {"caption words.txt greeting pl 0 ink.0 ink.0", "test.layout:2: no caption greeting in pl"},
        {"caption words.txt greeting en 0 ink.0 ink.0", "words.txt:1: too long"},
    };
    for (const auto& [line, message] : cases) {
        const std::string layout = std::string("layer small 20 20\n") + line;
        EXPECT_THAT([&] { run(layout); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST(BakedIllustrations, EachAnimationIsOpaqueAndMovesForAsLongAsItIsSeen) {
    constexpr int FramePeriod = 33;
    // The ending has faded to black before its 600 frames are up.
    const std::pair<std::string, int> showings[] = {{"pergamino", 160}, {"chica", 160}, {"corvellin", 160},
                                                    {"mano", 160},      {"pozo", 100},  {"ulbrand", 160},
                                                    {"final", 530},     {"final2", 530}};
    for (const auto& [name, framesSeen] : showings) {
        SCOPED_TRACE(name);
        const auto film = baked("anim/" + name + ".gif");
        // The set keeps one copy of equal frames, so this counts different pictures and a film
        // that mostly repeats itself fails.
        EXPECT_GE(std::set(film->frames.begin(), film->frames.end()).size(), 8U);
        // For 160 frames seen, the delays must add up to at least 160 * 33 = 5280.
        EXPECT_GE(std::reduce(film->delays.begin(), film->delays.end()), framesSeen * FramePeriod);
        EXPECT_TRUE(std::ranges::all_of(film->frames.front(), [](uint32_t pixel) { return pixel >= Black; }));
    }
}

TEST(BakedIllustrations, NoSlideCoversTheSkyInTheWindow) {
    const auto window = baked("en/intro/ventana.png");
    for (const std::string name :
         {"brendoval", "ostrelyne", "novela", "pelicula", "monje", "logo", "pulsa"}) {
        const auto slide = baked("en/intro/" + name + ".png");
        int covered = 0;
        for (int y = 0; y < window->height; ++y) {
            for (int x = 250; x < window->width; ++x) {
                // Counts a pixel where the window is not fully opaque, which is the sky, but the
                // slide is. Each picture is indexed by its own width, yet the bounds are the
                // window's, so a slide must be at least as large.
                covered += window->pixels[y * window->width + x] < Black &&
                           slide->pixels[y * slide->width + x] >= Black;
            }
        }
        EXPECT_EQ(covered, 0) << name;
    }
}

}  // namespace
