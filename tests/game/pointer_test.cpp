#include <gtest/gtest.h>

#include "game/engine/projection.h"
#include "game/world/place.h"
#include "native/cursor_picture.h"
#include "rt/image.h"
#include "support/scratch_folder.h"

namespace {

// The mouse pointer is drawn once and turned for each quadrant round the friar, numbered as the way that a
// click there sends him, relative to the camera. Its arrow has to point that way: the head, where most of the
// picture lies, belongs on the side of the hot spot towards which he walks.
TEST(Pointer, PointsUpOrDownTheWayThatAClickSendsTheFriar) {
    constexpr int32_t HotSpot = 8;
    const std::string png = contentsOf(MORVEK_BAKED_DIR "/res/cursor.png");
    const std::unique_ptr<JImage> drawn = decodeImage(png.data(), static_cast<int32_t>(png.size()));
    ASSERT_TRUE(drawn);

    // A step in each direction, as the camera sees it.
    struct Step {
        Orientation quadrant;
        int32_t dx, dy;
    };
    for (const Step step : {Step{East, 1, 0}, Step{North, 0, -1}, Step{West, -1, 0}, Step{South, 0, 1}}) {
        SCOPED_TRACE(step.quadrant);
        const Projection::Point<int32_t> from = Projection::rotate(20, 20, 0);
        const Projection::Point<int32_t> to = Projection::rotate(20 + step.dx, 20 + step.dy, 0);
        const int32_t down = Projection::pixelY(to, 0) - Projection::pixelY(from, 0);

        const std::vector<uint32_t> shown = cursorPicture(
            std::span(drawn->currentPixels(), drawn->width * drawn->height), drawn->width, step.quadrant, 1);
        int32_t above = 0, below = 0;
        for (size_t i = 0; i < shown.size(); ++i) {
            const int32_t row = static_cast<int32_t>(i) / drawn->width;
            if (shown[i] >> 24 == 0) continue;
            above += row < HotSpot;
            below += row > HotSpot;
        }
        EXPECT_EQ(below > above, down > 0) << above << " pixels above the hot spot, " << below << " below";
    }
}

}  // namespace
