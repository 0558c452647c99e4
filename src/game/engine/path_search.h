#pragma once

#include <cstdint>
#include <memory>

#include "game/engine/map_format.h"
#include "game/world/entity.h"
#include "rt/array.h"

enum class RouteResult : int32_t { NoRoute = 0, Written = -1, NotNow = -2, Arrived = -3 };

/// Breadth-first searches over the cells of the loaded area and over the screens of a floor. They find the
/// way for `Game::current` and write it into his commands, one screen at a time.
struct PathSearch {
    // The bits of a byte of `exitsMap`, besides the marks.
    static constexpr int32_t StairsUp = MapFormat::StairsUp;
    static constexpr int32_t StairsDown = MapFormat::StairsDown;
    // The marks of a search, in `exitsMap` and in the height buffer alike.
    static constexpr int32_t GoalMark = 0x40;
    static constexpr int32_t VisitedMark = 0x80;

    static inline std::unique_ptr<Bytes> exitsMap;
    /// The byte of `exitsMap` for a screen of the grid.
    static signed char& exitsByte(int32_t column, int32_t row, int32_t floor);

    /// Pairs of x and y, with a pair of -1 after each level of the search.
    static inline JArr<int16_t> searchQueue;
    static inline int32_t queueWrite = 0;
    static inline int32_t queueRead = 0;
    /// The number of moves from the start to the goal.
    static inline int32_t searchLevels = 0;
    static inline int32_t searchStartX = 0;
    static inline int32_t searchStartY = 0;
    static inline int32_t expandX = 0;
    static inline int32_t expandY = 0;
    static inline int32_t foundX = 0;
    static inline int32_t foundY = 0;
    /// Leads from the goal one move back towards the start.
    static inline Orientation foundDirection = East;

    /// The points to try, in turn, when the way to one of them is blocked.
    static inline Places alternatives;
    static inline int32_t alternativeCount = 0;
    static inline int32_t alternativeIndex = 0;

    /// Routes are planned only on the steps on which the friar's animation phase is even.
    static inline int32_t playerPhase = 0;

    static void initSearch();

    static RouteResult pathToCharacter(const Entity& target);
    /// Towards the next screen on the way to (`searchStartX`, `searchStartY`).
    static RouteResult pathToScreen(const Entity& character, int32_t floor);
    static RouteResult pathToCell(int32_t x, int32_t y);
    /// To that cell, or to a nearer one that has been marked as a goal.
    static RouteResult pathToGoalCells(int32_t x, int32_t y);
    /// Turns a finished search into commands, or tries the next alternative.
    static RouteResult findPath(bool found);

    static bool searchToGoal(int32_t x, int32_t y);
    static bool searchCells();
    static bool expandCellBounded(int32_t x, int32_t y, int32_t fromHeight);
    /// Whether the cell can be stepped on and, while `searching`, is a goal; any other is then queued.
    static bool expandCell(int32_t x, int32_t y, int32_t cell, int32_t fromHeight, bool searching);
    static void clearSearchMarks();

    static bool searchScreens(int32_t floor, int32_t goalMask);
    static bool expandScreen(int32_t x, int32_t y, int32_t floor, int32_t goalMask, int32_t sideBit);
};
