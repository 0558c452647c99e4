#include "world/plan/map_files.h"

namespace world {
namespace {

constexpr size_t BlockBytes = Area::Size * Area::Size;

constexpr size_t ExitBytes = 512;
/// Where each floor's rows begin. The two upper floors share theirs, half a row each.
constexpr int FloorOffsets[ScreenGrid::Floors] = {0, 208, 216};
constexpr uint8_t AllSidesClosed = 0x0F;
constexpr uint8_t StairsUp = 0x10;
constexpr uint8_t StairsDown = 0x20;

}  // namespace

std::vector<uint8_t> heightsFile(const std::vector<Area>& areas) {
    std::vector<uint8_t> bytes(ScreenGrid::Variants * ScreenGrid::ScreensPerVariant * BlockBytes, Impassable);
    for (const Area& area : areas) {
        for (const int block : area.view().blocks) {
            std::ranges::copy(area.bytes(), &bytes[block * BlockBytes]);
        }
    }
    return bytes;
}

std::vector<uint8_t> exitsFile(const Landmarks& landmarks) {
    std::vector<uint8_t> bytes(ExitBytes, AllSidesClosed);
    for (const auto& [screen, needs] : landmarks.screens) {
        const ScreenGrid::Cell cell = ScreenGrid::cellShowing(screen).value();
        uint8_t& exits = bytes[(FloorOffsets[cell.floor] + ScreenGrid::Columns * cell.row) | cell.column];
        for (const Facing side : needs.openSides) exits &= ~(1 << side);
        if (needs.stairsUp) exits |= StairsUp;
        if (needs.stairsDown) exits |= StairsDown;
    }
    return bytes;
}

}  // namespace world
