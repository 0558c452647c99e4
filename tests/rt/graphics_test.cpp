/*
 * Draws on tiny images and compares exact pixels, or a sketch whose rows are parted by "|". The
 * fixture offers a black image of 5 by 3 with a white pen. Offset, clip and colour stay set on a
 * context from one call to the next, so the order of calls within a test matters.
 */
#include "rt/graphics.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// The rows of an image, with "#" for each pixel that is not black.
std::string sketch(const JImage& image) {
    std::string rows;
    for (int32_t i = 0; i < image.width * image.height; ++i) {
        if (i > 0 && i % image.width == 0) rows += '|';
        rows += image.pixels[i] == colorBlack ? '.' : '#';
    }
    return rows;
}

class Graphics : public testing::Test {
protected:
    Graphics() { g.color = colorWhite; }

    // Has to be declared before g, which is made from it.
    JImage image{5, 3, JImage::Opaque};
    JGraphics g = image.getGraphics();
};

}  // namespace

TEST_F(Graphics, FillsByRuleAndTargetType) {
    struct Case {
        int32_t type;
        int32_t rule;
        uint32_t color;
        float alpha;
        uint32_t expected;
    };
    // Red at alpha 128 over black gives 128 * 255 / 255 = 128, so FF800000, whether the 128 comes
    // from the colour or from a pen alpha of 0.5. Pen alphas beyond 0 and 1 act like the nearer
    // end. Source copies colour bits even at alpha 0, but an opaque target keeps its FF.
    const Case cases[] = {
        {JImage::Opaque, JGraphics::SourceOver, 0x80FF0000, 1.0F, 0xFF800000},
        {JImage::Opaque, JGraphics::SourceOver, colorRed, 0.5F, 0xFF800000},
        {JImage::Opaque, JGraphics::SourceOver, colorRed, 7.0F, colorRed},
        {JImage::Opaque, JGraphics::SourceOver, colorRed, -1.0F, colorBlack},
        {JImage::WithAlpha, JGraphics::SourceOver, 0x80FF0000, 1.0F, 0x80FF0000},
        {JImage::Opaque, JGraphics::Source, 0x00123456, 1.0F, 0xFF123456},
        {JImage::WithAlpha, JGraphics::Source, 0x00123456, 1.0F, 0x00123456},
    };
    for (const Case& c : cases) {
        JImage dot(1, 1, c.type);
        JGraphics pen(&dot);
        pen.compositeRule = c.rule;
        pen.color = c.color;
        pen.alpha = c.alpha;
        pen.fillRect(0, 0, 1, 1);
        EXPECT_EQ(dot.pixels[0], c.expected) << "case " << &c - cases;
    }
}

TEST_F(Graphics, ClipsIntersectUnderTheOffset) {
    g.offsetX = 1;
    g.clipRect(0, 0, 3, 2);
    // With the offset of 1, x 2 to 3 in row 1 is left. The huge sizes must not overflow when
    // position and offset are added to them.
    g.clipRect(1, 1, INT32_MAX, INT32_MAX);
    g.fillRect(-1, 0, INT32_MAX, INT32_MAX);
    // Lies at x 0, outside the clip. The empty clip that results has to stop the next fill and not
    // pass for no clip.
    g.clipRect(-1, 0, 1, 1);
    EXPECT_EQ(std::pair(g.clipW, g.clipH), std::pair(0, 0));
    g.fillRect(-1, 0, 9, 9);
    EXPECT_EQ(sketch(image), ".....|..##.|.....");
}

TEST_F(Graphics, LinesIncludeBothEndsAndWalkOnOutsideTheImage) {
    g.drawLine(0, 0, 3, 1);
    EXPECT_EQ(sketch(image), "##...|..##.|.....");
    g.offsetX = 4;
    // Starts at y 9, below the image, and still has to mark x 4 in rows 2 and 1.
    g.drawLine(0, 9, 0, 1);
    g.drawLine(-4, 2, -4, 2);
    EXPECT_EQ(sketch(image), "##...|..###|#...#");
}

TEST_F(Graphics, TextStandsOnItsBaselineAndShowsUnknownCharactersAsQuestionMarks) {
    JImage page(11, 8, JImage::Opaque);
    JGraphics pen(&page);
    pen.color = colorWhite;
    // Baseline 7 puts the seven rows of a glyph on rows 0 to 6. The second character starts 6
    // columns after the first.
    pen.drawString(u"Lé", 0, 7);
    pen.drawString(nullptr, 0, 7);
    EXPECT_EQ(sketch(page),
              "#......###.|"
              "#.....#...#|"
              "#.........#|"
              "#........#.|"
              "#.......#..|"
              "#..........|"
              "#####...#..|"
              "...........");
}

TEST_F(Graphics, AnImageIsDrawnAnewAfterDrawingIntoIt) {
    JImage layer(5, 3, JImage::WithAlpha);
    JGraphics pen(&layer);
    // Drawn while still clear, so anything remembered about the layer here is out of date after
    // the fill.
    g.drawImage(&layer, 0, 0);
    pen.color = colorRed;
    pen.fillRect(1, 0, 2, 1);
    g.drawImage(&layer, 0, 1);
    EXPECT_EQ(sketch(image), ".....|.##..|.....");
}

TEST_F(Graphics, NothingIsDrawnFromNullOrWhileSuppressed) {
    g.drawImage(nullptr, 0, 0);
    g.drawImageScaled(nullptr, 0, 0, 5, 3);
    JImage dot(1, 1, JImage::Opaque);
    // Red, because a black dot drawn by mistake would not show in the sketch.
    dot.pixels[0] = colorRed;
    image.suppressDrawing = true;
    g.fillRect(0, 0, 5, 3);
    g.drawLine(0, 0, 4, 2);
    g.drawString(u"#", 0, 5);
    g.drawImage(&dot, 0, 0);
    g.drawImageScaled(&dot, 0, 0, 5, 3);
    EXPECT_EQ(sketch(image), ".....|.....|.....");
}
