/*
 * Packs the areas' heights and the screens' exits into two byte tables that start out closed, so
 * whatever no look or landmark names stays shut.
 */
#include "world/plan/map_files.h"

namespace world {
namespace {

constexpr size_t BlockBytes = MapFormat::AreaCells;

}  // namespace

std::vector<uint8_t> heightsFile(const std::vector<Area>& areas) {
    std::vector<uint8_t> bytes(ScreenGrid::Variants * ScreenGrid::ScreensPerVariant * BlockBytes, Impassable);
    for (const Area& area : areas) {
        // A screen that no state changes goes into the blocks of all its variants.
        for (const int block : area.view().blocks) {
            std::ranges::copy(area.bytes(), &bytes[MapFormat::heightsBlockStart(block)]);
        }
    }
    return bytes;
}

std::vector<uint8_t> exitsFile(const Landmarks& landmarks) {
    std::vector<uint8_t> bytes(MapFormat::ExitsBytes, MapFormat::AllSidesClosed);
    for (const auto& [screen, needs] : landmarks.screens) {
        const ScreenGrid::Cell cell = ScreenGrid::cellShowing(screen).value();
        uint8_t& exits =
            bytes[MapFormat::exitsIndex(MapFormat::FloorRowOffsets[cell.floor], cell.column, cell.row)];
        // A side's bit closes it when set, while a stair's bit is set where there are stairs.
        // Gates are in openSides too, so they count as open here.
        for (const Facing side : needs.openSides) exits &= ~MapFormat::closedSide(side);
        if (needs.stairsUp) exits |= MapFormat::StairsUp;
        if (needs.stairsDown) exits |= MapFormat::StairsDown;
    }
    return bytes;
}

}  // namespace world
