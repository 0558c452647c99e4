#pragma once

#include <cstdint>
#include <tuple>

#include "game/world/screen_grid.h"
#include "game/world/screens.h"
#include "rt/array.h"
#include "rt/streams.h"

// How the story has left each of the rooms that it changes. A value is the variant shown.
enum class JarState : int32_t { Full = 0, WithBody = 1, Stained = 2 };
enum class GravesState : int32_t { One = 0, Two = 1, Three = 2 };
enum class BathsState : int32_t { Filled = 0, WithBody = 1, Drained = 2 };
enum class PosternState : int32_t { Shut = 0, Open = 1 };
enum class KeepGateState : int32_t { Open = 0, Shut = 1 };
enum class TrialState : int32_t { Cleared = 0, Set = 1 };
enum class RelicHallState : int32_t { Shut = 0, Open = 1 };
enum class CellState : int32_t { ByDay = 0, ByNight = 1 };
enum class ChoirState : int32_t { Clear = 0, WithBody = 1 };
enum class MirrorState : int32_t { Shut = 0, Open = 1 };
/// The last three are variants of the workshop's stand-in.
enum class WorkshopState : int32_t {
    Empty = 0,
    QuillardOnTable = 1,
    TableCleared = 2,
    AssistantOnTable = 3,
    HerbalistDead = 4,
    HerbalistRemoved = 5,
};

/// Which screen, in which variant, lies where.
///
/// A cell's value is its screen number plus 256 times its variant. A screen index, which picks a block of the
/// map files, is the number plus 150 times the variant.
struct J_q : JObj {
    static inline JArr<int32_t> grid;
    static inline JArr<int32_t> outdoorScreens;
    static inline JArr<int32_t> cryptScreens;
    static inline JArr<int32_t> libraryScreens;
    static inline JArr<int32_t> positionVariantScreens;
    static inline JArr<int32_t> graveScreens;
    static inline JArr<int32_t> relicHallScreens;

    static inline JarState jar{};
    static inline GravesState graves{};
    static inline PosternState postern{};
    static inline WorkshopState workshop{};
    static inline BathsState baths{};
    static inline KeepGateState keepGate{};
    static inline TrialState trial{};
    static inline RelicHallState relicHall{};
    static inline CellState cellAtNight{};
    static inline ChoirState choir{};
    static inline MirrorState mirror{};

    static void classInit();

    static int32_t screenNumber(int32_t screenIndex) { return screenIndex % ScreenGrid::ScreensPerVariant; }
    static int32_t numberInCell(int32_t cellValue) { return cellValue & 0xFF; }
    static int32_t variantOf(int32_t cellValue) { return cellValue >> 8; }
    static int32_t getCell(int32_t column, int32_t row, int32_t floor);
    /// The screen index of a cell.
    static int32_t screenAt(int32_t column, int32_t row, int32_t floor);

    static bool isOutdoorScreen(int32_t screenIndex);
    static bool isCryptScreen(int32_t screenIndex);
    static bool isLibraryScreen(int32_t screenIndex);
    static bool hasPositionVariant(int32_t screenIndex);
    /// Whether the screen in view has light of its own.
    static bool isScreenLit();

    static void clearVariants();
    /// Also rebuilds the view, as do all the setters below but the mirror's.
    static void setScreenVariant(int32_t screen, int32_t variant);
    static void setVariantScreen89(JarState state);
    static void setVariantList1(GravesState state);
    static void setVariantScreens137(PosternState state);
    static void setVariantCell181(WorkshopState state);
    static void setVariantScreens122(BathsState state);
    static void setVariantScreens28(KeepGateState state);
    static void setVariantScreens26(TrialState state);
    static void setVariantList2(RelicHallState state);
    static void setVariantScreen62(CellState state);
    static void setVariantScreen34(ChoirState state);
    static void setVariantCell546(MirrorState state);
    /// Quillard's desk, which has only its first variant.
    static void setVariantScreen75();

    static void applyWorldState();
    static void resetWorldState();

    static auto savedFields() {
        return std::tie(jar, workshop, baths, mirror, graves, keepGate, postern, trial, cellAtNight, choir);
    }
    static void saveMapState(JDataOutputStream& out);
    static void loadMapState(JDataInputStream& in);
};
using MapGrid = J_q;
