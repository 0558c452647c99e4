/*
 * Builds the lookup tables for drawing, walking and sight. The figure constants feed both the
 * sheet rectangles and the walk tables, which refer to each other by frame number, so the two must
 * agree. classInit fills every table from constants and ends with the sight rectangles, which have
 * their own reset because they change during play.
 */
#include "game/world/tables.h"

#include "game/engine/map_format.h"

#include <vector>

namespace {

constexpr int32_t WalkFrames = 16;
constexpr int32_t FigureWidth = 20;

/// The first of a figure's sixteen frames, and its row of the sprite sheet.
struct Figure {
    // The highest number made from this is 80 + 15 = 95, which still fits in the int8_t of a
    // Frame.
    int8_t firstFrame;
    int32_t sheetY;
    int8_t height;
};
// Each figure starts sixteen frames after the one before: 32, 48, 64, 80. The list in
// makeFrameRects has to keep this order, since a rectangle's number is simply its place in the
// table.
constexpr Figure FriarFigure{32, 72, 36};
constexpr Figure NoviceFigure{48, 108, 32};
constexpr Figure MonkFigure{64, 144, 36};
constexpr Figure HenFigure{80, 828, 32};

Table<Rect> makeFrameRects() {
    constexpr int32_t ObjectCell = 16;
    constexpr int32_t ObjectsPerRow = 6;
    constexpr int32_t ObjectHeights[] = {12, 12, 12, 12, 12, 12, 12, 12, 12,
                                         12, 12, 16, 12, 16, 16, 16, 16, 16};
    constexpr Rect LampLight{0, 52, 72, 72};
    constexpr Rect DoorLeaves[] = {
        {108, 0, 24, 38}, {136, 0, 24, 38}, {244, 0, 32, 54}, {192, 0, 48, 52}, {164, 0, 24, 38}};

    std::vector<Rect> rects;
    for (int32_t cell = 0; const int32_t height : ObjectHeights) {
        // Cells run left to right in rows of six: cell 7 lies at x 16, y 16.
        rects.push_back(
            {cell % ObjectsPerRow * ObjectCell, cell / ObjectsPerRow * ObjectCell, ObjectCell, height});
        ++cell;
    }
    // Eighteen objects take frames 0 to 17, so this lands on 18, which must equal LampLightFrame.
    // The door leaves follow as 19 to 23.
    rects.push_back(LampLight);
    rects.insert(rects.end(), std::begin(DoorLeaves), std::end(DoorLeaves));
    // Fills frames 24 to 31 with empty rectangles so that the friar's first picture gets number
    // 32.
    rects.resize(FriarFigure.firstFrame);
    for (const Figure& figure : {FriarFigure, NoviceFigure, MonkFigure, HenFigure}) {
        for (int32_t i = 0; i < WalkFrames; ++i) {
            rects.push_back({i * FigureWidth, figure.sheetY, FigureWidth, figure.height});
        }
    }
    return Table<Rect>(rects);
}

FrameTable makeFrameTable(const Figure& figure) {
    FrameTable table(WalkFrames);
    for (int32_t i = 0; i < WalkFrames; ++i) {
        // The width is stored in units of 4 pixels, so 20 pixels become 5.
        table.setRow(i, {static_cast<int8_t>(figure.firstFrame + i), FigureWidth / 4, figure.height});
    }
    return table;
}

// Level ground, twice; across a slope, twice; along a slope: first half, then second half up and down.
// clang-format off
constexpr std::array<Offset, Tables::PoseCount> SpriteOffsets[] = {
    {{{0, 0}, {-1, -2}, {-1,  2}, {-2,  0}, { 1,  2}, { 0,  0}, { 0, -2}}},
    {{{0, 0}, {-1,  2}, { 1,  2}, { 0,  4}, {-1,  2}, {-2,  6}, {-2,  0}}},
    {{{0, 0}, { 1,  2}, {-1,  2}, { 0,  4}, { 1,  2}, { 2,  6}, { 2,  0}}},
    {{{0, 0}, { 1, -2}, { 1,  2}, { 2,  0}, {-1,  2}, { 0,  0}, { 0, -2}}},

    {{{0, 0}, {-1, -2}, {-1,  2}, {-2,  0}, {-1, -2}, {-2, -4}, {-2, -6}}},
    {{{0, 0}, {-1,  2}, {-1, -2}, {-2,  0}, {-1,  2}, {-2,  6}, {-2,  0}}},
    {{{0, 0}, { 1,  2}, {-1,  2}, { 0,  4}, {-1, -2}, { 0,  2}, { 0, -4}}},
    {{{0, 0}, { 1, -2}, {-1, -2}, { 0, -4}, {-1,  2}, { 0,  0}, { 0, -2}}},

    {{{0, 0}, {-1, -2}, { 1, -2}, { 0, -4}, {-1, -2}, {-2, -4}, {-2, -6}}},
    {{{0, 0}, {-1,  2}, {-1, -2}, {-2,  0}, { 1, -2}, { 0,  2}, { 0, -3}}},
    {{{0, 0}, { 1,  2}, { 1, -2}, { 2,  0}, {-1, -2}, { 0,  2}, { 0, -4}}},
    {{{0, 0}, { 1, -2}, {-1, -2}, { 0, -4}, { 1, -2}, { 2, -4}, { 2, -6}}},

    {{{0, 0}, {-1, -2}, { 1, -2}, { 0, -4}, { 1,  2}, { 0,  0}, { 0, -2}}},
    {{{0, 0}, {-1,  2}, { 1,  2}, { 0,  4}, { 1, -2}, { 0,  2}, { 0, -4}}},
    {{{0, 0}, { 1,  2}, { 1, -2}, { 2,  0}, { 1,  2}, { 2,  6}, { 2,  0}}},
    {{{0, 0}, { 1, -2}, { 1,  2}, { 2,  0}, { 1, -2}, { 2, -4}, { 2, -6}}},
};

// In each row nextRow is the reverse of that orientation's step vector, so the rows lead back from
// the furthest one. On level ground the first layout starts at (1, -2) and covers -2 to 1 on both
// axes, as do the other three.
constexpr ProbeLayout ProbeLayouts[] = {
    {{ 0,  1}, {-1,  0}, { 1, -2}, { 2, -1}},
    {{ 1,  0}, { 0,  1}, {-2, -2}, {-1, -2}},
    {{ 0, -1}, { 1,  0}, {-2,  1}, {-2,  1}},
    {{-1,  0}, { 0, -1}, { 1,  1}, { 1,  2}},
};
// clang-format on

}  // namespace

void J_c::classInit() {
    frameRects = makeFrameRects();
    friarFrames = makeFrameTable(FriarFigure);
    defaultFrameTable = makeFrameTable(MonkFigure);
    henFrames = makeFrameTable(HenFigure);
    noviceFrames = makeFrameTable(NoviceFigure);
    constexpr int32_t NovicesTallFrame = 9;
    // row() gives a copy, so the new height of 33 counts only once setRow has stored it.
    Frame tall = noviceFrames.row(NovicesTallFrame);
    ++tall.height;
    noviceFrames.setRow(NovicesTallFrame, tall);

    // Every row ends with the opposite of its first choice. Rows 4 to 7 repeat rows 0 to 3 with
    // East and West exchanged.
    directionLists = {{South, East, West, North}, {East, South, North, West}, {North, East, West, South},
                      {East, North, South, West}, {South, West, East, North}, {West, South, North, East},
                      {North, West, East, South}, {West, North, South, East}};
    stepVectors = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    approachOffsets = {{2, 0}, {0, -2}, {-2, 0}, {0, 2}};
    // Rows follow the order of stepVectors: from the centre (12, 12), ten steps of (1, 0) reach
    // (22, 12).
    edgeTargets = {{22, 12}, {12, 2}, {2, 12}, {12, 22}};
    spriteOffsets = decltype(spriteOffsets)(SpriteOffsets);
    probeTable = decltype(probeTable)(ProbeLayouts);
    floorRowOffsets = decltype(floorRowOffsets)(MapFormat::FloorRowOffsets);
    resetSightRects();
}

void J_c::resetSightRects() {
    // A watcher at x 100 sees the friar from x 92 to 107, and likewise in y.
    constexpr SightRect Square{8, 16, 8, 16};
    sightRects = {Square, Square, Square, Square};
}
