/*
 * Checks in each language that the opening and the closing parchment fill three pages and keep
 * their ink inside a fixed rectangle. A test starts its text first, which must take the parchment
 * out of Idle. The shared check then keeps a copy of the blank page and compares each written page
 * with it, pixel by pixel. Everything runs on the game's own static state and room picture.
 */
#include <vector>

#include "content/words/in_every_language.h"
#include "game/frame/keyboard.h"
#include "presentation/screens/parchment.h"

namespace {

/// The clear vellum: right of the ornament, and as high as eleven lines.
constexpr int32_t Left = 76, Right = 292, Top = 18, Bottom = 194;

class WrittenParchments : public InEveryLanguage {
protected:
    static JImage::Raster page() {
        const JImage& room = *Game::roomImage;
        return {room.pixels, room.pixels + room.width * room.height};
    }

    static void paint() { Parchment::paintParchment(*Game::roomGraphics, Game::game->backGraphics); }

    /// Lets the pen run until the page is about to turn, or the tale has ended.
    static void writePage() {
        // After a finished page isWriting() is false, so these paints must first bring the state
        // to Reading, or the loop below would end before it wrote anything.
        do {
            paint();
        } while (Parchment::parchmentState != Parchment::Reading);
        for (int32_t frame = 0; frame < 2000 && isWriting(); ++frame) {
            paint();
        }
        // The frame limit above makes a pen that never stops fail here. The assertion leaves only
        // this method, so the caller needs ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_FALSE(isWriting());
    }

    static bool isWriting() {
        return Parchment::parchmentState == Parchment::Reading ||
               Parchment::parchmentState == Parchment::Writing;
    }

    static void expectInkOnlyOnTheVellum(const JImage::Raster& blank) {
        const JImage::Raster written = page();
        int32_t inside = 0, outside = 0;
        for (size_t i = 0; i < written.size(); ++i) {
            const int32_t x = static_cast<int32_t>(i) % Game::roomImage->width;
            const int32_t y = static_cast<int32_t>(i) / Game::roomImage->width;
            if (written[i] != blank[i]) {
                ++(x >= Left && x < Right && y >= Top && y < Bottom ? inside : outside);
            }
        }
        EXPECT_GT(inside, 0);
        EXPECT_EQ(outside, 0);
    }

    static void expectWrittenToItsEndOnThreePages() {
        Keyboard::ctrlHeld = true;  // a whole letter a frame
        Parchment::drawParchmentBackground(*Game::roomGraphics, Game::game->backGraphics);
        const JImage::Raster blank = page();
        // A text that ends after two pages fails at the top of the third pass; one that needs a
        // fourth page is not yet Idle after the loop.
        for (int32_t number = 1; number <= 3; ++number) {
            SCOPED_TRACE("page " + std::to_string(number));
            ASSERT_NE(Parchment::parchmentState, Parchment::Idle);
            ASSERT_NO_FATAL_FAILURE(writePage());
            expectInkOnlyOnTheVellum(blank);
        }
        EXPECT_EQ(Parchment::parchmentState, Parchment::Idle);
        EXPECT_EQ(Parchment::textPos, Parchment::currentText->length - 1);
    }
};
INSTANTIATE_TEST_SUITE_P(Words, WrittenParchments, languageCodes(), namedByCode);

TEST_P(WrittenParchments, TheOpeningFitsItsPages) {
    Parchment::startFirstText();
    expectWrittenToItsEndOnThreePages();
}

TEST_P(WrittenParchments, TheClosingFitsItsPages) {
    Parchment::startFinalText();
    expectWrittenToItsEndOnThreePages();
}

}  // namespace
