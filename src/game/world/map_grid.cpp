/*
 * Keeps the grid that says which screen, in which variant, fills each cell, and rewrites it as the
 * story alters rooms. A setter stores its state and then marks the matching cells, after which the
 * game is told to change the screen. The states are the lasting record: saving writes them, and
 * applyWorldState derives the variants from them again after a reset or a load. classInit must
 * come first, since it creates the grid and the screen lists that the setters walk.
 */
#include "game/world/map_grid.h"

#include <algorithm>

#include "game/engine/game.h"
#include "game/story/clock.h"
#include "game/world/fields.h"
#include "presentation/overlays/developer_panel.h"

namespace {

int32_t& valueOf(ScreenGrid::Cell cell) {
    return MapGrid::grid[ScreenGrid::indexOf(cell)];
}

// The index is reduced to its plain number first, so all variants of a screen match: 239 = 150 +
// 89 is looked up as 89.
bool isAmong(const JArr<int32_t>& screens, int32_t screenIndex) {
    return std::ranges::find(screens, MapGrid::screenNumber(screenIndex)) != screens.end();
}

/// Stores a world state and shows it as the variant of the screens that it governs.
template <typename State>
void setState(State& stored, State state, const JArr<int32_t>& screens) {
    stored = state;
    for (const int32_t screen : screens) MapGrid::setScreenVariant(screen, numberOf(state));
}

}  // namespace

void J_q::classInit() {
    grid = JArr<int32_t>(ScreenGrid::CellCount);
    for (int32_t index = 0; index < grid.length; ++index) {
        grid[index] = ScreenGrid::numberAt(ScreenGrid::cellAtIndex(index));
    }

    outdoorScreens = {23, 80,  81,  82, 83, 85, 86, 87, 88, 138, 90, 91, 22, 92, 93, 137, 20, 21, 24, 25, 124,
                      61, 130, 131, 52, 53, 54, 49, 50, 51, 46,  47, 48, 45, 90, 19, 18,  17, 16, 15, 28, 60};
    cryptScreens = JArr<int32_t>(std::span(Screen::Crypt));
    libraryScreens = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110,
                      111, 112, 113, 114, 115, 133, 134, 135, 136, 140};
    positionVariantScreens = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110,
                              111, 112, 113, 114, 133, 134, 135, 136, 140};
    graveScreens = {Screen::Graves, Screen::Storeroom, Screen::Cemetery};
    relicHallScreens = {Screen::WestAisle, Screen::RelicHallDoor, Screen::RelicHall};
}

int32_t J_q::getCell(int32_t column, int32_t row, int32_t floor) {
    return valueOf({column, row, floor});
}

int32_t J_q::screenAt(int32_t column, int32_t row, int32_t floor) {
    const int32_t value = getCell(column, row, floor);
    // A cell of 345 = 256 + 89 holds variant 1 of screen 89 and gives 1 * 150 + 89 = 239.
    return variantOf(value) * ScreenGrid::ScreensPerVariant + numberInCell(value);
}

bool J_q::isOutdoorScreen(int32_t screenIndex) {
    return isAmong(outdoorScreens, screenIndex);
}

bool J_q::isCryptScreen(int32_t screenIndex) {
    return isAmong(cryptScreens, screenIndex);
}

bool J_q::isLibraryScreen(int32_t screenIndex) {
    return isAmong(libraryScreens, screenIndex);
}

bool J_q::hasPositionVariant(int32_t screenIndex) {
    return isAmong(positionVariantScreens, screenIndex);
}

bool J_q::isScreenLit() {
    // On the top floor a screen is dark unless it is the hidden room, the fire burns or the
    // developer panel lights everything; other floors count as lit.
    return Game::viewFloorBase != TopFloorBase || Game::showsScreen(Screen::HiddenRoom) ||
           Sprite::fireBurning || DeveloperPanel::lightAll;
}

void J_q::clearVariants() {
    // Leaves the stored states alone and does not refresh the view; applyWorldState can bring the
    // variants back.
    for (int32_t& value : grid) value = numberInCell(value);
}

void J_q::setScreenVariant(int32_t screen, int32_t variant) {
    for (int32_t& value : grid) {
        // Compares the number without the variant, so a new variant replaces the old one, in every
        // cell that holds the screen. The number must fit in eight bits, or nothing matches.
        if (numberInCell(value) == screen) value = screen | variant << 8;
    }
    Game::changeScreen();
}

void J_q::setVariantScreen89(JarState state) {
    setState(jar, state, {Screen::Pigpen});
}

void J_q::setVariantList1(GravesState state) {
    setState(graves, state, graveScreens);
}

void J_q::setVariantScreens137(PosternState state) {
    setState(postern, state, {Screen::EastWall, Screen::Postern});
}

void J_q::setVariantCell181(WorkshopState state) {
    workshop = state;
    const int32_t screen =
        numberOf(state) < ScreenGrid::Variants ? Screen::Workshop : Screen::WorkshopStandIn;
    valueOf(ScreenGrid::WorkshopCell) = screen;
    setScreenVariant(screen, numberOf(state) % ScreenGrid::Variants);
}

void J_q::setVariantScreens122(BathsState state) {
    setState(baths, state, {Screen::Baths, Screen::PathToBaths, Screen::BathsAnteroom});
}

void J_q::setVariantScreens28(KeepGateState state) {
    setState(keepGate, state, {Screen::KeepPorch, Screen::KeepHall});
}

void J_q::setVariantScreens26(TrialState state) {
    setState(trial, state, {Screen::ChapterPorch, Screen::CloisterSouthWest, Screen::ChapterHouse});
}

void J_q::setVariantList2(RelicHallState state) {
    setState(relicHall, state, relicHallScreens);
}

void J_q::setVariantScreen62(CellState state) {
    setState(cellAtNight, state, {Screen::FriarsCell});
}

void J_q::setVariantScreen34(ChoirState state) {
    setState(choir, state, {Screen::Choir});
}

void J_q::setVariantCell546(MirrorState state) {
    mirror = state;
    // Exchanges the screen itself instead of its variant, and leaves refreshing the view to the
    // caller.
    valueOf(ScreenGrid::MirrorCell) =
        state == MirrorState::Shut ? Screen::MirrorRoom : Screen::OpenMirrorRoom;
}

void J_q::setVariantScreen75() {
    setScreenVariant(Screen::QuillardsDesk, 0);
}

// Safe to repeat, as each setter is handed the value already stored. The mirror's setter refreshes
// nothing itself, but the setters after it do.
void J_q::applyWorldState() {
    setVariantScreen89(jar);
    setVariantCell181(workshop);
    setVariantScreens122(baths);
    setVariantCell546(mirror);
    setVariantList1(graves);
    setVariantScreens28(keepGate);
    setVariantScreen62(cellAtNight);
    setVariantScreen34(choir);
    // Once more, over whatever of its screens the others may have claimed.
    setVariantScreen89(jar);
    setVariantScreens137(postern);
    setVariantScreens26(trial);
    setVariantList2(relicHall);
}

void J_q::resetWorldState() {
    std::apply([](auto&... state) { ((state = {}), ...); }, savedFields());
    // Not among the saved fields, so the line above does not reach it.
    relicHall = RelicHallState::Shut;
    applyWorldState();
}

void J_q::saveMapState(JDataOutputStream& out) {
    // The order of savedFields is the format of this section: ten states of four bytes, 40 in all.
    // Reordering them would misread existing saves.
    writeSection(out, savedFields());
}

void J_q::loadMapState(JDataInputStream& in) {
    // A read that fails is printed and ends the section; states not yet read keep their earlier
    // values, and the grid is still rebuilt below.
    readSection(in, savedFields());
    // Clock::day must already be loaded. Before day 6 the state stays as it was, so the closed
    // hall relies on an earlier reset.
    if (Clock::day >= 6) relicHall = RelicHallState::Open;  // A slot has no room for this one.
    applyWorldState();
}
