#include "game/engine/path_search.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "game/engine/game.h"

namespace {

constexpr int32_t QueueLength = 2048;
constexpr int32_t MostAlternatives = 5;
constexpr int32_t SearchMarks = PathSearch::GoalMark | PathSearch::VisitedMark;

using MapFormat::FootOfFlight;
using MapFormat::TopOfFlight;

/// A cell of the area, or a screen of a floor.
struct Node {
    int32_t x, y;

    bool operator==(const Node&) const = default;
};
constexpr Node EndOfLevel{-1, -1};

Node neighbour(Node node, Orientation direction) {
    const Offset step = Game::stepVectors.row(direction);
    return {node.x + step.dx, node.y + step.dy};
}

Node queued(int32_t index) {
    return {PathSearch::searchQueue[index], PathSearch::searchQueue[index + 1]};
}

void enqueue(Node node) {
    PathSearch::searchQueue[PathSearch::queueWrite++] = static_cast<int16_t>(node.x);
    PathSearch::searchQueue[PathSearch::queueWrite++] = static_cast<int16_t>(node.y);
}

void mark(signed char& byte, int32_t marks) {
    byte = static_cast<signed char>(byte | marks);
}

void unmark(signed char& byte, int32_t marks) {
    byte = static_cast<signed char>(byte & ~marks);
}

void clearMarks(Bytes& bytes) {
    for (signed char& byte : bytes) unmark(byte, SearchMarks);
}

/// The loop of both searches. `visit(from, to, back)` queues a neighbour if it is worth it, and tells whether
/// it is the goal; `back` leads from `to` to `from`. Counts its levels in `levels`.
template <typename Visit>
bool searchBreadthFirst(int32_t& levels, Visit visit) {
    levels = 1;
    PathSearch::queueRead = PathSearch::queueWrite = 0;
    enqueue({PathSearch::searchStartX, PathSearch::searchStartY});
    enqueue(EndOfLevel);
    for (;;) {
        const Node node = queued(PathSearch::queueRead);
        PathSearch::queueRead += 2;
        if (node == EndOfLevel) {
            if (PathSearch::queueRead == PathSearch::queueWrite) return false;
            enqueue(EndOfLevel);
            ++levels;
            continue;
        }
        PathSearch::expandX = node.x;
        PathSearch::expandY = node.y;
        for (const Orientation direction : {East, North, West, South}) {
            const Node next = neighbour(node, direction);
            const Orientation back = turned(direction, HalfTurn);
            if (!visit(node, next, back)) continue;
            PathSearch::foundX = next.x;
            PathSearch::foundY = next.y;
            PathSearch::foundDirection = back;
            return true;
        }
    }
}

void startSearchAt(Node node) {
    PathSearch::searchStartX = node.x;
    PathSearch::searchStartY = node.y;
}

/// Also of the area's outermost cells, which a route may cross and `toLocal` refuses.
Node localCell(int32_t x, int32_t y) {
    return {x - Game::areaOriginX, y - Game::areaOriginY};
}

Node cellOfCurrent() {
    return localCell(Game::current->x, Game::current->y);
}

int32_t cellOrWall(int32_t x, int32_t y) {
    const int32_t index = y * Game::AreaSize + x;
    return index >= 0 && index < Game::AreaCells ? (*Game::heights)[index] : Game::WallHeight;
}

/// A taken cell counts as far higher than a free one, and so blocks the way.
int32_t levelOf(int32_t cell) {
    return cell & (Game::HeightBits | Game::OccupancyBits);
}

/// Whether the 2x2 cells that end at (x, y) carry someone, with the taken ones far higher than the rest.
bool canBeStoodOn(int32_t x, int32_t y, int32_t level) {
    return MapFormat::stanceOn(level, levelOf(Game::cellAt(x - 1, y)), levelOf(Game::cellAt(x, y - 1)),
                               levelOf(Game::cellAt(x - 1, y - 1))) != MapFormat::Stance::None;
}

/// Whether a cell lies on the edge where a flight to its north or west meets level ground. It looks fit to
/// stand on, but a step onto or off the flight is a double one and passes over it; a route that turned or
/// ended there would be planned, and missed, for ever.
bool isPassedOver(Node cell, Orientation toFlight) {
    const auto heightAt = [](Node at) { return cellOrWall(at.x, at.y) & Game::HeightBits; };
    const int32_t height = heightAt(cell);
    return std::abs(heightAt(neighbour(cell, toFlight)) - height) == 1 &&
           heightAt(neighbour(cell, turned(toFlight, HalfTurn))) == height;
}

bool skirtsFlight(Node from, Node to) {
    return isPassedOver(to, from.y == to.y ? North : West);
}

Node screenOf(const Entity& entity) {
    return {gridLine(entity.x), gridLine(entity.y)};
}

signed char& exitsOf(Node screen, int32_t floor) {
    return PathSearch::exitsByte(screen.x, screen.y, floor);
}

/// Marks the cells just beyond one side of the screen as goals.
void markBeyond(Orientation side) {
    constexpr int32_t First = Game::AreaMargin;
    constexpr int32_t End = Game::AreaSize - Game::AreaMargin;
    const int32_t across = side == East || side == South ? End : First - 1;
    for (int32_t along = First; along < End; ++along) {
        const bool vertical = side == East || side == West;
        mark(vertical ? Game::cellAt(across, along) : Game::cellAt(along, across), PathSearch::GoalMark);
    }
}

/// The alternatives lie round the target; they are no help on the way to his screen.
void dropOtherAlternatives() {
    PathSearch::alternativeCount = PathSearch::alternativeIndex + 1;
}

RouteResult arriveFacing(Orientation orientation) {
    if (Game::current->orientation != orientation) {
        const Rehearsal rehearsal(*Game::current);
        Game::writeTurnCommands(orientation);
        Game::writeEndCommand();
    }
    return RouteResult::Arrived;
}

RouteResult pathOnThisScreen(const Place& place) {
    if (Game::current->x == place.x && Game::current->y == place.y) return arriveFacing(place.orientation);
    const Node cell = localCell(place.x, place.y);
    return PathSearch::pathToCell(cell.x, cell.y);
}

RouteResult pathBeyond(Orientation side) {
    Game::loadCharacterArea();
    markBeyond(side);
    dropOtherAlternatives();
    const Offset middle = Game::edgeTargets.row(side);
    return PathSearch::pathToGoalCells(middle.dx, middle.dy);
}

/// The nook north of the keep's south-east stair shares its screen with the stair, but not its exits: it is
/// open to the cemetery alone.
bool isInNook(const Entity& entity) {
    constexpr Position Mouth{88, 96, 0};
    constexpr int32_t Depth = 6;
    return entity.height == Mouth.height && std::abs(entity.x - Mouth.x) <= 1 && entity.y >= Mouth.y &&
           entity.y < Mouth.y + Depth;
}

RouteResult pathToStairs(const Entity& character, bool up) {
    const int32_t floor = Game::floorOf(character.height);
    const int32_t stairs = up ? PathSearch::StairsUp : PathSearch::StairsDown;
    if ((exitsOf(screenOf(character), floor) & stairs) != 0) {
        Game::loadCharacterArea();
        for (signed char& cell : *Game::heights) {
            if (cell == (up ? TopOfFlight : FootOfFlight)) mark(cell, PathSearch::GoalMark);
        }
        dropOtherAlternatives();
        return PathSearch::pathToGoalCells(0, 0);
    }
    startSearchAt(screenOf(character));
    if (!PathSearch::searchScreens(floor, stairs)) return RouteResult::NoRoute;
    startSearchAt({PathSearch::foundX, PathSearch::foundY});
    return PathSearch::pathToScreen(character, floor);
}

struct Move {
    Orientation direction;
    Node to;
};

/// The moves from the start of a finished search to its goal, found by going back through the queue.
std::vector<Move> traceRoute() {
    std::vector<Move> route{
        {turned(PathSearch::foundDirection, HalfTurn), {PathSearch::foundX, PathSearch::foundY}}};
    int32_t index = PathSearch::queueRead - 2;
    while (index > 0) {
        const Node cell = queued(index);
        while (queued(index) != EndOfLevel) index -= 2;
        Node from{};
        do {
            index -= 2;
            from = queued(index);
        } while (std::abs(from.x - cell.x) + std::abs(from.y - cell.y) != 1 || skirtsFlight(from, cell));
        const Orientation sideways = from.x < cell.x ? East : West;
        const Orientation lengthways = from.y < cell.y ? South : North;
        route.push_back({from.x != cell.x ? sideways : lengthways, cell});
    }
    std::ranges::reverse(route);
    return route;
}

void writeRoute(const std::vector<Move>& route) {
    Entity& walker = *Game::current;
    const Rehearsal rehearsal(walker);
    for (auto move = route.begin(); move != route.end(); ++move) {
        Game::writeMove(move->direction);
        // A step onto or off a flight may be a double one.
        while (move + 1 != route.end() && cellOfCurrent() != move->to) ++move;
    }
    Game::writeEndCommand();
}

}  // namespace

signed char& PathSearch::exitsByte(int32_t column, int32_t row, int32_t floor) {
    return (*exitsMap)[MapFormat::exitsIndex(Game::floorRowOffsets[floor], column, row)];
}

void PathSearch::initSearch() {
    searchQueue = JArr<int16_t>(QueueLength);
    alternatives = Places(MostAlternatives);
}

RouteResult PathSearch::pathToCharacter(const Entity& target) {
    if (playerPhase % 2 != 0) return RouteResult::NotNow;
    const Entity& character = *Game::current;
    if (isInNook(character) && !isInNook(target)) return pathBeyond(North);
    const int32_t floor = Game::floorOf(character.height);
    const int32_t targetFloor = Game::floorOf(target.height);
    if (floor != targetFloor) return pathToStairs(character, targetFloor > floor);
    if (screenOf(character) != screenOf(target)) {
        startSearchAt(screenOf(target));
        return pathToScreen(character, floor);
    }
    if (character.x != target.x || character.y != target.y) Game::loadCharacterArea();
    return pathOnThisScreen({target.orientation, target.x, target.y, target.height});
}

RouteResult PathSearch::pathToScreen(const Entity& character, int32_t floor) {
    mark(exitsOf(screenOf(character), floor), GoalMark);
    if (!searchScreens(floor, GoalMark)) return RouteResult::NoRoute;
    return pathBeyond(foundDirection);
}

RouteResult PathSearch::pathToCell(int32_t x, int32_t y) {
    const int32_t height = Game::cellAt(x, y) & Game::HeightBits;
    if (height > MapFormat::HighestStandingCell || !canBeStoodOn(x, y, height)) return findPath(false);
    if (isPassedOver({x, y}, North) || isPassedOver({x, y}, West)) return findPath(false);
    return pathToGoalCells(x, y);
}

RouteResult PathSearch::pathToGoalCells(int32_t x, int32_t y) {
    startSearchAt(cellOfCurrent());
    return findPath(searchToGoal(x, y));
}

RouteResult PathSearch::findPath(bool found) {
    clearSearchMarks();
    if (found) {
        writeRoute(traceRoute());
        return RouteResult::Written;
    }
    if (++alternativeIndex >= alternativeCount) return RouteResult::NoRoute;
    return pathOnThisScreen(alternatives.row(alternativeIndex));
}

bool PathSearch::searchToGoal(int32_t x, int32_t y) {
    mark(Game::cellAt(x, y), GoalMark);
    const bool found = searchCells();
    foundX = x;
    foundY = y;
    return found;
}

bool PathSearch::searchCells() {
    constexpr int32_t Last = Game::AreaSize - 1;
    for (int32_t i = 0; i <= Last; ++i) {
        for (const Node border : {Node{i, 0}, Node{i, Last}, Node{0, i}, Node{Last, i}}) {
            mark(Game::cellAt(border.x, border.y), VisitedMark);
        }
    }
    mark(Game::cellAt(searchStartX, searchStartY), VisitedMark);
    return searchBreadthFirst(searchLevels, [](Node from, Node to, Orientation) {
        return !skirtsFlight(from, to) &&
               expandCellBounded(to.x, to.y, cellOrWall(from.x, from.y) & Game::HeightBits);
    });
}

bool PathSearch::expandCellBounded(int32_t x, int32_t y, int32_t fromHeight) {
    const int32_t cell = cellOrWall(x, y);
    return (cell & VisitedMark) == 0 && expandCell(x, y, cell, fromHeight, /*searching=*/true);
}

bool PathSearch::expandCell(int32_t x, int32_t y, int32_t cell, int32_t fromHeight, bool searching) {
    const int32_t level = levelOf(cell);
    if (std::abs(level - fromHeight) > 1 || !canBeStoodOn(x, y, level)) return false;
    if (!searching || (cell & GoalMark) != 0) return true;
    mark(Game::cellAt(x, y), VisitedMark);
    enqueue({x, y});
    return false;
}

void PathSearch::clearSearchMarks() {
    clearMarks(*Game::heights);
}

bool PathSearch::searchScreens(int32_t floor, int32_t goalMask) {
    mark(exitsOf({searchStartX, searchStartY}, floor), VisitedMark);
    int32_t levels = 0;
    const bool found = searchBreadthFirst(levels, [&](Node, Node to, Orientation back) {
        return expandScreen(to.x, to.y, floor, goalMask, MapFormat::closedSide(back));
    });
    clearMarks(*exitsMap);
    return found;
}

bool PathSearch::expandScreen(int32_t x, int32_t y, int32_t floor, int32_t goalMask, int32_t sideBit) {
    constexpr int32_t Limit = ScreenGrid::Columns;
    if (x < 0 || x > Limit || y < 0 || y > Limit) return false;
    signed char& exits = exitsOf({x, y}, floor);
    if ((exits & sideBit) != 0) return false;
    if ((exits & goalMask) != 0) return true;
    if ((exits & VisitedMark) == 0) {
        mark(exits, VisitedMark);
        enqueue({x, y});
    }
    return false;
}
