/*
 * Finds ways by an A* search over stances, so that turns, slopes and people each have their price.
 * Ground takes the doors as they stand when a search begins and says where a stride lands; a goal
 * says where the way may end; a toll prices or forbids strides that people block. The friar may
 * plan to wait behind someone, while the novice may not. Ways are not kept up to date, so one must
 * be checked or sought again once people move.
 */
#include "playthrough/bot/way_finder.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <queue>
#include <ranges>
#include <vector>

#include "game/engine/game.h"
#include "game/world/doors.h"
#include "game/world/map_grid.h"

namespace {

using ScreenGrid::ScreenSize;

// What things cost, in game steps.
constexpr int32_t TurnCost = 1;
constexpr int32_t StrideCost = 4;
constexpr int32_t SidlingCost = 12;

// Charged for each blocked stride. A detour of nine extra strides and three turns costs 39 and is
// preferred to one stride through the novice; ten strides and a turn cost 41 and are not.
constexpr int32_t WaitingForNoviceCost = 40;
constexpr int32_t WaitingForSomeoneCost = 60;

/// Anyone further off will have moved by the time the friar gets there.
constexpr int32_t NearEnoughToMatter = 8;

Position ahead(const Position& from, Orientation direction, int32_t cells) {
    const Offset step = Game::stepVectors.row(direction);
    return {from.x + cells * step.dx, from.y + cells * step.dy, from.height};
}

ScreenGrid::Cell screenOf(const Position& point) {
    return {point.x / ScreenSize, point.y / ScreenSize, Game::floorOf(point.height)};
}

/// A position is the south-east cell of the four under a walker, and so his back foot when he faces this way.
bool trails(Orientation facing) {
    return facing == North || facing == West;
}

/// The two cells that decide a stride: side by side on level ground, one behind the other on a slope.
std::array<Position, 2> cellsAhead(const Stance& from) {
    if (from.footing != Stance::Level) {
        return {ahead(from.at, from.facing, 1), ahead(from.at, from.facing, 2)};
    }
    // On level ground a walker covers two cells by two, ending at his position. At x 10 he covers
    // 9 and 10, so the next column is 11 when he faces east but 8 when he faces west. The second
    // cell lies north or west because his body extends that way.
    const Position front = ahead(from.at, from.facing, trails(from.facing) ? 2 : 1);
    return {front, ahead(front, from.facing == East || from.facing == West ? North : West, 1)};
}

// Holds for a single quarter turn either way, which on a slope swaps along and across. A half turn
// would have to keep the footing.
Stance afterTurn(Stance stance, int32_t quarters) {
    stance.facing = turned(stance.facing, quarters);
    if (stance.footing != Stance::Level) {
        stance.footing = stance.footing == Stance::AlongSlope ? Stance::AcrossSlope : Stance::AlongSlope;
    }
    return stance;
}

bool isInTheWay(const Stance& other, const Stance& walker) {
    // The cells ahead are at most two away and a body reaches one cell back from its position, so
    // nobody beyond three matters. This also drops people on other floors, as the test below
    // ignores height.
    if (cellsBetween(other.at, walker.at) > 3) return false;
    const int32_t size = other.footing == Stance::Level ? 2 : 1;
    return std::ranges::any_of(cellsAhead(walker), [&](const Position& cell) {
        return cell.x <= other.at.x && cell.x > other.at.x - size && cell.y <= other.at.y &&
               cell.y > other.at.y - size;
    });
}

bool opensForFriar(const Entity& door) {
    return friar().doorMask.within(Game::doorAccess.with(Pass::Altar)).hasAnyOf(door.permissionBit);
}

/// Where a door's leaf will point when the friar stands before it.
Orientation leafOf(const Entity& door) {
    // A locked door stays put, as does one already open or shut as the friar needs it. Any other
    // swings a quarter, and an open one swings back the way it came.
    if (door.locked || door.open == opensForFriar(door)) return door.orientation;
    const int32_t opening = door.turnsBackward ? QuarterRight : QuarterLeft;
    return turned(door.orientation, door.open ? -opening : opening);
}

/// The monastery's heights, with the doors as the friar will find them.
class Ground {
public:
    Ground() {
        for (const Entity& door : Doors::doors) {
            // A door that someone holds open can be slipped through.
            const bool heldOpen = door.open && cellsBetween(door.position(), friar().position()) <= 2;
            for (int32_t cell = 0; cell < Doors::leafLengths[door.doorKind]; ++cell) {
                leaves[indexOf(ahead(door.position(), heldOpen ? door.orientation : leafOf(door), cell))] =
                    true;
            }
        }
    }

    std::optional<Stance> afterStride(Stance walker) const {
        const auto [first, second] = cellsAhead(walker);
        const int32_t rise = riseTo(first, walker.at);
        const int32_t secondRise = riseTo(second, walker.at);
        int32_t cells = 1;
        if (walker.footing == Stance::AcrossSlope) {
            if (rise != 0 || (trails(walker.facing) && secondRise != 0)) return std::nullopt;
        } else if (std::abs(rise) > 1 || (walker.footing == Stance::Level && secondRise != rise)) {
            return std::nullopt;
        } else if (walker.footing == Stance::Level && rise != 0) {
            // A walker on a slope covers one cell, so his position must land on the front cell
            // itself. From x 10 that is 11 facing east, but 8 facing west, two cells on.
            walker.footing = Stance::AlongSlope;
            if (trails(walker.facing)) ++cells;
        } else if (walker.footing == Stance::AlongSlope && secondRise == rise) {
            // On the flat he covers two cells again and his position is the eastern or southern
            // one. From x 10 facing east he fills 11 and 12 and stands at 12; facing west he fills
            // 8 and 9 and stands at 9.
            walker.footing = Stance::Level;
            if (!trails(walker.facing)) ++cells;
        }
        walker.at = ahead(walker.at, walker.facing, cells);
        walker.at.height += rise;
        return ScreenGrid::isRoom(screenOf(walker.at)) ? std::optional(walker) : std::nullopt;
    }

private:
    static constexpr int32_t Side = ScreenGrid::Columns * ScreenSize;

    static size_t indexOf(const Position& cell) {
        return static_cast<size_t>((Game::floorOf(cell.height) * Side + cell.y) * Side + cell.x);
    }

    /// A cell is read from the heights of the walker's own screen, which reach a little beyond it.
    int32_t riseTo(const Position& cell, const Position& walker) const {
        if (leaves[indexOf(cell)]) return Game::WallHeight;
        const ScreenGrid::Cell screen = screenOf(walker);
        const int32_t block = MapGrid::screenAt(screen.column, screen.row, screen.floor) * Game::AreaCells;
        // Cells just west or north of the screen have a negative offset from its origin; the
        // margin brings them back inside the block.
        const int32_t x = cell.x - screenOrigin(walker.x) + Game::AreaMargin;
        const int32_t y = cell.y - screenOrigin(walker.y) + Game::AreaMargin;
        const int32_t height = (*Game::game->heightsData)[block + y * Game::AreaSize + x];
        return Game::floorBase(walker.height) + height - walker.height;
    }

    std::vector<bool> leaves = std::vector<bool>(ScreenGrid::Floors * Side * Side);
};

/// What a stride from a stance costs beyond its time; nothing when it is not to be taken.
using Toll = std::function<std::optional<int32_t>(const Stance&)>;

/// An A* search over stances.
class Search {
public:
    Search(const Goal& wanted, Toll strideToll) : goal(wanted), toll(std::move(strideToll)) {}

    std::optional<Way> from(const Stance& start, bool endWithStride) {
        offer({start, 0, -1});
        while (!open.empty()) {
            const int32_t index = open.top().second;
            open.pop();
            // A copy, because expand adds to the nodes and may move them all in memory.
            const Node node = nodes[index];
            const bool strode = node.parent >= 0 && nodes[node.parent].stance.at != node.stance.at;
            // Tested before the stance is settled: one first reached by a turn may come up again
            // by a stride, and only then end a way that must finish with one. The start has no
            // parent, so it is accepted only without that demand, and the way is then empty.
            if ((strode || !endWithStride) && goal.accepts(node.stance)) return wayTo(index);
            if (settle(node.stance)) expand(node, index);
        }
        return std::nullopt;
    }

private:
    struct Node {
        Stance stance;
        int32_t cost;
        int32_t parent;
    };

    void expand(const Node& node, int32_t index) {
        for (const int32_t quarters : {QuarterLeft, QuarterRight}) {
            const Stance next = afterTurn(node.stance, quarters);
            if (!settled(next)) offer({next, node.cost + TurnCost, index});
        }
        const std::optional<Stance> next = ground.afterStride(node.stance);
        const std::optional<int32_t> extra = next ? toll(node.stance) : std::nullopt;
        if (!extra) return;
        const int32_t time = node.stance.footing == Stance::AcrossSlope ? SidlingCost : StrideCost;
        // Offered even when the stance is settled, unlike a turn, since a second arrival by stride
        // may be the one that ends the way.
        offer({*next, node.cost + time + *extra, index});
    }

    void offer(const Node& node) {
        // Estimates the rest as strides along both axes, less the reach. With a reach of 2 and a
        // centre 20 cells off in x and 5 in y, that is 18 plus 3 cells, or 84 steps.
        const int32_t cells = std::max(std::abs(node.stance.at.x - goal.centre.x) - goal.reach, 0) +
                              std::max(std::abs(node.stance.at.y - goal.centre.y) - goal.reach, 0);
        // The size before the push is the index this node is about to get, so these two lines must
        // keep their order.
        open.emplace(node.cost + cells * StrideCost, static_cast<int32_t>(nodes.size()));
        nodes.push_back(node);
    }

    std::vector<bool>::reference settled(const Stance& stance) {
        constexpr int32_t StancesPerCell = 4 * 3;
        std::vector<bool>& screen = settledByScreen[ScreenGrid::indexOf(screenOf(stance.at))];
        screen.resize(ScreenSize * ScreenSize * StancesPerCell);
        const int32_t cell = stance.at.y % ScreenSize * ScreenSize + stance.at.x % ScreenSize;
        // Each cell has twelve marks, four facings for each footing: across a slope, footing 2,
        // takes marks 8 to 11.
        return screen[cell * StancesPerCell + stance.footing * 4 + stance.facing];
    }

    /// False when the stance has been reached before.
    bool settle(const Stance& stance) {
        if (settled(stance)) return false;
        settled(stance) = true;
        return true;
    }

    Way wayTo(int32_t index) const {
        Way way;
        for (; nodes[index].parent >= 0; index = nodes[index].parent) way.push_front(nodes[index].stance);
        return way;
    }

    using Entry = std::pair<int32_t, int32_t>;

    // Held by reference, so the goal must outlive the search. Both finders use up the search
    // within one expression.
    const Goal& goal;
    Toll toll;
    Ground ground;
    std::vector<Node> nodes;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    std::array<std::vector<bool>, ScreenGrid::CellCount> settledByScreen;
};

/// Those near a point, but for the friar and the novice.
std::vector<Stance> bystanders(const Position& point, int32_t cells, bool walkersToo) {
    std::vector<Stance> found;
    for (const Entity& other : Game::characters) {
        const bool counts = walkersToo || other.hasArrived() || !other.present;
        if (counts && other.who() > Who::Novice && cellsBetween(other.position(), point) <= cells) {
            found.push_back(Stance::of(other));
        }
    }
    return found;
}

bool isAnyInTheWay(const std::vector<Stance>& others, const Stance& walker) {
    return std::ranges::any_of(others, [&](const Stance& other) { return isInTheWay(other, walker); });
}

}  // namespace

Stance Stance::of(const Entity& walker) {
    const Footing onSlope = walker.turnedOnSlope ? AcrossSlope : AlongSlope;
    return {walker.position(), walker.orientation, walker.onSlope ? onSlope : Level};
}

Goal Goal::at(const Place& place) {
    const Position point{place.x, place.y, place.height};
    return {point, 0,
            [=](const Stance& stance) { return stance.at == point && stance.facing == place.orientation; }};
}

Goal Goal::within(int32_t cells, const Position& centre) {
    return {centre, cells, [=](const Stance& stance) { return cellsBetween(stance.at, centre) <= cells; }};
}

Goal Goal::beside(const Position& other) {
    constexpr int32_t Touching = 2;
    return {other, Touching, [=](const Stance& stance) {
                return cellsBetween(stance.at, other) <= Touching &&
                       std::abs(stance.at.height - other.height) <= 1;
            }};
}

Goal Goal::before(const Position& object) {
    constexpr int32_t ArmsLength = 2;
    constexpr int32_t HighestReach = 6;
    return {object, ArmsLength, [=](const Stance& stance) {
                // The hand keeps the walker's own height. From height 2 he reaches objects at
                // heights 2 to 8, and nothing below his feet.
                const Position hand = ahead(stance.at, stance.facing, ArmsLength);
                const int32_t above = object.height - hand.height;
                return hand.x == object.x && hand.y == object.y && above >= 0 && above <= HighestReach;
            }};
}

int32_t cellsBetween(const Position& a, const Position& b) {
    constexpr int32_t VeryFar = 1000;
    if (Game::floorOf(a.height) != Game::floorOf(b.height)) return VeryFar;
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

std::optional<Way> findFriarsWay(const Goal& goal, Avoiding avoiding) {
    // The comparison relies on the order of Avoiding. People are priced and never forbidden, so a
    // way that leads only through someone is still found, and an empty result means that the
    // ground or a door bars it.
    const std::vector<Stance> others =
        bystanders(friar().position(), NearEnoughToMatter, /*walkersToo=*/avoiding >= Avoiding::Walkers);
    const Stance companion = Stance::of(novice());
    const auto toll = [&](const Stance& from) {
        if (isAnyInTheWay(others, from)) return WaitingForSomeoneCost;
        return avoiding == Avoiding::TheNovice && isInTheWay(companion, from) ? WaitingForNoviceCost : 0;
    };
    return Search(goal, toll).from(Stance::of(friar()), /*endWithStride=*/false);
}

std::optional<Way> findNovicesWay(const Goal& goal, const Position& friarAt) {
    constexpr int32_t HalfScreen = ScreenSize / 2;
    const Position middle{screenOrigin(friarAt.x) + HalfScreen, screenOrigin(friarAt.y) + HalfScreen,
                          friarAt.height};
    std::vector<Stance> others = bystanders(middle, ScreenSize, /*walkersToo=*/true);
    // The friar is added by hand because bystanders leaves him out. His facing is of no account,
    // as only position and footing decide what he blocks.
    others.push_back({friarAt, East, Stance::Level});
    const auto toll = [&](const Stance& from) -> std::optional<int32_t> {
        // Tests where a stride begins, so the last one may end slightly further out. A novice who
        // starts out of earshot can take no stride and gets no way.
        const bool inEarshot = cellsBetween(from.at, middle) <= HalfScreen + 1;
        if (!inEarshot || from.footing == Stance::AcrossSlope || isAnyInTheWay(others, from)) {
            return std::nullopt;
        }
        return 0;
    };
    return Search(goal, toll).from(Stance::of(novice()), /*endWithStride=*/true);
}

bool isSomeoneStandingOn(const Way& way) {
    const std::vector<Stance> others =
        bystanders(friar().position(), NearEnoughToMatter, /*walkersToo=*/false);
    Stance from = Stance::of(friar());
    for (const Stance& to : way | std::views::take(NearEnoughToMatter)) {
        // Turns block nobody and are skipped, yet `from` must still follow them, or the cells
        // ahead of the next stride would be sought in the old direction.
        if (to.at != from.at && isAnyInTheWay(others, from)) return true;
        from = to;
    }
    return false;
}
