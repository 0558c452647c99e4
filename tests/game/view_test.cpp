/*
 * Tests what reaches the screen: which scenery hides a sprite, where each of the four cameras puts
 * a character, who is shown at all, and how the light changes. A test places the friar with
 * standAt, which also settles the camera, then reads either the sprite's fields or the pixels of
 * the finished picture. Tests of pixels have to let a frame or step pass after a change before
 * they look.
 */
#include "game/on_small_map.h"
#include "game/world/map_grid.h"

namespace {

// Without alpha, because pixelAt is compared with it directly; the tile itself is painted opaque.
constexpr uint32_t Scenery = 0x00FF00;

/// A screen for each camera, in their order, by its middle.
constexpr Position Middles[] = {{136, 168, 0}, {136, 152, 0}, {152, 152, 0}, {152, 168, 0}};

class RoomView : public OnSmallMap {
protected:
    /// Fills the whole view with one plain tile that has these depth keys, and draws a frame.
    void showScenery(uint8_t keyU, uint8_t keyV) {
        JGraphics painter(&sheet);
        painter.color = 0xFF000000 | Scenery;
        painter.fillRect(0, Game::TileHeight, Game::TileWidth, Game::TileHeight);
        Game::tileSheet = &sheet;
        // Layers 0, 3, 6 and so on get the value 1 and the others 0, but all of them carry the
        // same two keys.
        for (int32_t index = 0; index < Game::LayersPerScreen; ++index) {
            Game::screenTiles.setRow(index, {keyU, keyV, static_cast<uint8_t>(index % 3 == 0 ? 1 : 0), 0});
        }
        Game::drawScreen();
        frames();
    }

    /// The friar stands in the middle of the view, with his feet on (160, 108).
    static bool friarShows() { return pixelAt(161, 92) != Scenery; }

    // A member and not a local of showScenery, since Game::tileSheet still points to it after that
    // method has returned.
    JImage sheet{256, 128, JImage::WithAlpha};
};

TEST_F(RoomView, SceneryCoversASpriteWhenEitherKeyIsInFrontUnderEveryCamera) {
    for (int32_t camera = 0; camera < 4; ++camera) {
        SCOPED_TRACE(camera);
        standAt({East, Middles[camera].x, Middles[camera].y, 0});
        // The table and the loop rely on this numbering; a wrong camera would make the checks
        // below meaningless.
        ASSERT_EQ(Game::cameraOrientation, camera);
        // Equal keys leave the friar in front: 20 does not cover him, while 21 in either key does.
        showScenery(20, 20);
        EXPECT_TRUE(friarShows());
        showScenery(21, 0);
        EXPECT_FALSE(friarShows());
        showScenery(0, 21);
        EXPECT_FALSE(friarShows());
        // A second key of 255 is an exception: 21 would cover him beside 0, but beside 255 it does
        // not.
        showScenery(21, 255);
        EXPECT_TRUE(friarShows());
    }
}

TEST_F(RoomView, EachCameraTurnsTheScreenByAQuarter) {
    // Four cells east of the middle is 32 pixels to one side and 16 up or down.
    const std::pair<int32_t, int32_t> shifts[] = {{32, 16}, {-32, 16}, {-32, -16}, {32, -16}};
    for (int32_t camera = 0; camera < 4; ++camera) {
        standAt({East, Middles[camera].x + 4, Middles[camera].y, 0});
        const Sprite& sprite = Game::spriteOf(friar());
        // The sprite's foot point is 8 right of its left edge and 34 below its top, which is (160,
        // 108) when he stands in the middle.
        EXPECT_EQ(sprite.left() + 8, 160 + shifts[camera].first) << camera;
        EXPECT_EQ(sprite.top() + 34, 108 + shifts[camera].second) << camera;
    }
}

TEST_F(RoomView, NobodyFarAwayShowsAsAGhost) {
    standAt({East, 136, 152, 0});
    sendWalker({East, 40, 40, 0}, {East, 44, 76, 0});
    // Checked after every frame, because a sprite that flashes up only once would be missed by a
    // check at the end.
    for (int32_t frame = 0; frame < 40; ++frame) {
        frames();
        ASSERT_FALSE(Game::spriteOf(walker()).visible) << frame;
    }
}

TEST_F(RoomView, ComingBackIntoViewCancelsAPendingHide) {
    standAt({East, 136, 152, 0});
    Game::select(friar());
    friar().x = 40;
    // Leaving the view only requests the hide. No frame is drawn before he is back, so the request
    // is still pending when the second update has to withdraw it.
    Game::updateCurrentSprite();
    EXPECT_TRUE(Game::currentSprite->hideRequested);
    friar().x = 136;
    Game::updateCurrentSprite();
    frames();
    EXPECT_TRUE(Game::spriteOf(friar()).visible);
}

TEST_F(RoomView, AScriptThatChangesTheMapGoesOnAsItsOwnCharacter) {
    Game::select(character(Who::Librarian));
    Game::invalidateView();
    MapGrid::setVariantScreen34(ChoirState::WithBody);
    // Both pointers are checked because they belong together: a script that went on with another
    // character's sprite would move the wrong picture.
    EXPECT_EQ(Game::current, &character(Who::Librarian));
    EXPECT_EQ(Game::currentSprite, &Game::spriteOf(character(Who::Librarian)));
}

TEST_F(RoomView, TheLightFollowsTheHourAndTheRoom) {
    struct Case {
        Hour hour;
        Place place;
        Tint tint;
        int32_t variant = 0;
    };
    const Case cases[] = {
        {Hour::Terce, {East, 136, 152, 0}, {1.0F, 1.0F, 1.0F}},
        {Hour::None, {East, 136, 152, 0}, {0.9F, 0.8F, 0.7F}},
        {Hour::Terce, {East, 56, 56, 15}, {0.8F, 0.8F, 0.8F}},
        {Hour::Terce, {East, 120, 44, 0}, {0.15F, 0.15F, 0.3F}},
        {Hour::Night, {East, 136, 152, 0}, {0.3F, 0.3F, 0.6F}},
        {Hour::Night, {East, 40, 72, 24}, {0.8F, 0.8F, 0.4F}},
        // Only the crypts as first built are that dark.
        {Hour::Terce, {East, 120, 44, 0}, {1.0F, 1.0F, 1.0F}, 1},
    };
    for (const Case& test : cases) {
        // The variants come first, then the hour, and the move last, so that the tint is read with
        // all three in place. The last case differs from the fourth only in its variant, and that
        // alone lifts 0.15 to full light.
        MapGrid::clearVariants();
        MapGrid::setScreenVariant(Screen::Ossuary, test.variant);
        setHour(2, test.hour);
        standAt(test.place);
        EXPECT_TRUE(TintedImages::tint == test.tint) << test.place.x << ", " << test.place.y;
    }
}

TEST_F(RoomView, InTheDarkOnlyTheLampShowsAnything) {
    const auto litPixels = [](int32_t y0, int32_t y1, int32_t x1 = 280) {
        int32_t count = 0;
        for (int32_t y = y0; y < y1; ++y) {
            for (int32_t x = 40; x < x1; ++x) count += pixelAt(x, y) != 0 ? 1 : 0;
        }
        return count;
    };
    setHour(2, Hour::Night);
    put(Who::Novice, {East, 40, 72, 24});
    standAt({East, 42, 72, 24});
    EXPECT_EQ(litPixels(24, 130), 0);

    novice().carried = Item::Lamp;
    steps();
    EXPECT_GT(litPixels(70, 110), 1000);
    // The lamp lights only part of the view: columns 40 to 59 stay black in all 106 rows, though
    // over 1000 pixels are lit elsewhere.
    EXPECT_EQ(litPixels(24, 130, 60), 0);
}

}  // namespace
