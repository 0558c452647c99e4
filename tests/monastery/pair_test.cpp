// The friar with the novice at his heels.

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <unordered_map>

#include "game/cast/novice.h"
#include "game/frame/game_step.h"
#include "game/world/doors.h"
#include "game/world/tables.h"
#include "monastery/in_monastery.h"
#include "native/input.h"

namespace {

enum class Control { Classic, Directional };
enum class Move { Step, LeftTurn, RightTurn };

using Footings = std::unordered_map<uint64_t, std::vector<Stance>>;

/// Every way of standing on each point, level or on a slope, with the doors left to the game.
Footings footingsByPoint(const Exploration& map) {
    Footings footings;
    std::set<std::tuple<uint64_t, bool, bool>> seen;
    for (Stance stance : map.stances()) {
        const uint64_t point = Stance{stance.point, East}.key();
        if (!seen.insert({point, stance.onSlope, stance.turnedOnSlope}).second) continue;
        stance.openDoors = {};
        footings[point].push_back(stance);
    }
    return footings;
}

/// Whether the cells of one who stands so and of one who stands on level ground at `level` overlap. On level
/// ground he covers the 2x2 cells up to his point, on a slope that cell alone.
bool overlaps(const Stance& stance, const Position& level) {
    const int32_t reach = stance.onSlope ? 0 : 1;
    const auto apart = [&](int32_t a, int32_t b) { return a < b - 1 || a - reach > b; };
    return !apart(stance.point.x, level.x) && !apart(stance.point.y, level.y);
}

/// Every stance near the friar's point from which the game's own following may leave the novice where he is:
/// further off, he always steps closer.
std::vector<Stance> nearby(const Footings& footings, const Position& friarAt) {
    constexpr int32_t Near = 3;
    std::vector<Stance> stances;
    for (int32_t rise = -1; rise <= 1; ++rise) {
        for (int32_t dy = -Near; dy <= Near; ++dy) {
            for (int32_t dx = -Near; dx <= Near; ++dx) {
                if (std::abs(dx) + std::abs(dy) > Near) continue;
                const Position point{friarAt.x + dx, friarAt.y + dy, friarAt.height + rise};
                const auto found = footings.find(Stance{point, East}.key());
                if (found == footings.end()) continue;
                std::ranges::copy_if(found->second, std::back_inserter(stances),
                                     [&](const Stance& footing) { return !overlaps(footing, friarAt); });
            }
        }
    }
    return stances;
}

/// The floor that the doors' leaves swing onto. A door cannot open while someone stands there, and a novice
/// at rest there is not in the friar's way: both are the doors' and the following's own rules, not the map's.
std::set<std::tuple<int32_t, int32_t, int32_t>> cellsUnderOpenLeaves() {
    std::set<std::tuple<int32_t, int32_t, int32_t>> cells;
    for (const Landmark& door : landmarks("door")) {
        std::istringstream words(door.name);
        std::string shut;
        std::string open;
        int32_t length = 0;
        words >> shut >> length >> open;
        constexpr std::array<std::pair<const char*, Orientation>, 4> Facings{
            {{"east", East}, {"north", North}, {"west", West}, {"south", South}}};
        const auto facing =
            std::ranges::find(Facings, open, [](const auto& named) { return std::string(named.first); });
        EXPECT_NE(facing, Facings.end()) << door.name;
        if (facing == Facings.end()) continue;
        const Offset step = Tables::stepVectors.row(facing->second);
        for (int32_t cell = 1; cell <= length; ++cell) {
            cells.insert(
                {door.at.x + cell * step.dx, door.at.y + cell * step.dy, Game::floorOf(door.at.height)});
        }
    }
    return cells;
}

bool standsOnAny(const Stance& stance, const std::set<std::tuple<int32_t, int32_t, int32_t>>& cells) {
    const int32_t reach = stance.onSlope ? 0 : 1;
    for (int32_t y = stance.point.y - reach; y <= stance.point.y; ++y) {
        for (int32_t x = stance.point.x - reach; x <= stance.point.x; ++x) {
            if (cells.contains({x, y, Game::floorOf(stance.point.height)})) return true;
        }
    }
    return false;
}

/// Facing away from the novice, as he would after walking there with the novice behind.
Orientation awayFrom(const Position& novice, const Position& friarAt) {
    const int32_t dx = friarAt.x - novice.x;
    const int32_t dy = friarAt.y - novice.y;
    if (std::abs(dx) >= std::abs(dy)) return dx > 0 ? East : West;
    return dy > 0 ? South : North;
}

/// A player who knows the map and leaves by the quickest way, with the walking keys alone, trusting the
/// novice to make way for him as the rules say he does. He finds the way anew before every step of the game.
class Player {
public:
    Player(const Exploration& stances, const std::unordered_map<uint64_t, size_t>& anyDoors, Control mode)
        : map(stances), byPlace(anyDoors), control(mode) {}

    /// The doors swing for the novice too; with others open, a stance leads on much as it does.
    static std::unordered_map<uint64_t, size_t> indexByPlace(const Exploration& map) {
        std::unordered_map<uint64_t, size_t> found;
        for (size_t index = 0; index < map.stances().size(); ++index) {
            found.try_emplace(withDoorsShut(map.stances()[index]).key(), index);
        }
        return found;
    }

    /// Sets the keys for the next game step. False when he sees no way out.
    bool act(const Position& leaving, int32_t farEnough) {
        const std::optional<size_t> here = whereHeStands();
        if (!here) return false;
        const std::optional<std::vector<Move>> way = wayOut(*here, leaving, farEnough);
        if (!way || way->empty()) return false;
        if (control == Control::Classic) {
            steerClassic(way->front());
        } else {
            steerDirectional(*here, *way);
        }
        return true;
    }

    void letGo() { hold(std::nullopt); }

private:
    static Stance withDoorsShut(Stance stance) {
        stance.openDoors = {};
        return stance;
    }

    std::optional<size_t> whereHeStands() const {
        const Stance now = Stance::of(friar());
        if (const size_t index = map.indexOf(now); index != Exploration::NotFound) return index;
        const auto found = byPlace.find(withDoorsShut(now).key());
        if (found == byPlace.end()) return std::nullopt;
        return found->second;
    }

    void hold(std::optional<Key::Code> wanted) {
        for (const Key::Code key : {Key::Up, Key::Down, Key::Left, Key::Right}) {
            if (key != wanted && held.erase(key) != 0) dispatchKey(key, 0, false);
        }
        if (wanted && held.insert(*wanted).second) dispatchKey(*wanted, 0, true);
    }

    /// Up walks; a turn is a press of Left or Right.
    void steerClassic(Move move) {
        if (move == Move::Step) return hold(Key::Up);
        hold(std::nullopt);
        const Key::Code key = move == Move::LeftTurn ? Key::Left : Key::Right;
        dispatchKey(key, 0, true);
        dispatchKey(key, 0, false);
    }

    /// The arrow that points, on the screen, the way of his next stride; the game turns him.
    void steerDirectional(size_t here, const std::vector<Move>& way) {
        size_t at = here;
        for (const Move move : way) {
            if (move == Move::Step) {
                constexpr std::array<Key::Code, 4> Arrows{Key::Right, Key::Up, Key::Left, Key::Down};
                return hold(Arrows[Game::relativeOrientation(map.stances()[at].facing)]);
            }
            at = after(at, move);
        }
        hold(std::nullopt);
    }

    size_t after(size_t index, Move move) const {
        if (move == Move::Step) return map.afterStep(index);
        const int32_t turns = move == Move::LeftTurn ? 1 : 3;
        for (int32_t i = 0; i < turns && index != Exploration::NotFound; ++i)
            index = map.afterLeftTurn(index);
        return index;
    }

    /// The fewest moves to a point `farEnough` from where he set out.
    std::optional<std::vector<Move>> wayOut(size_t from, const Position& leaving, int32_t farEnough) const {
        std::unordered_map<size_t, std::pair<size_t, Move>> cameBy{{from, {from, Move::Step}}};
        for (std::deque<size_t> open{from}; !open.empty(); open.pop_front()) {
            const size_t index = open.front();
            if (cellsBetween(map.stances()[index].point, leaving) >= farEnough) {
                std::vector<Move> way;
                for (size_t at = index; at != from; at = cameBy.at(at).first)
                    way.push_back(cameBy.at(at).second);
                std::ranges::reverse(way);
                return way;
            }
            for (const Move move : {Move::Step, Move::LeftTurn, Move::RightTurn}) {
                const size_t next = after(index, move);
                if (next != Exploration::NotFound && cameBy.try_emplace(next, index, move).second) {
                    open.push_back(next);
                }
            }
        }
        return std::nullopt;
    }

    const Exploration& map;
    const std::unordered_map<uint64_t, size_t>& byPlace;
    Control control;
    std::set<Key::Code> held;
};

class ThePair : public InMonastery {
protected:
    void SetUp() override {
        InMonastery::SetUp();
        // The doors as they are by day, to the friar's and the novice's own keys.
        Game::doorAccess = Doors::AccessByDay;
        friar().doorMask = Doors::FriarsPasses;
        novice().doorMask = Doors::NovicesPasses;
        Novice::withheld = false;
    }

    /// Stands them so and lets the game run for a while: true when the novice, following, stays where he is.
    static bool restsThere(const Stance& friarAt, const Stance& noviceAt) {
        noviceAt.applyTo(novice());
        novice().present = true;
        Game::clearCommandsOf(Who::Novice);
        friarAt.applyTo(friar());
        constexpr int32_t Settling = 8;
        for (int32_t i = 0; i < Settling; ++i) runGameStep();
        return novice().position() == noviceAt.point && friar().position() == friarAt.point;
    }
};

/// The screens that the ways of the first day cross: the guides' ways of journeys_test.cpp, the gate, and the
/// way at none up the chimney's stair to the illuminator's desk.
bool isOnTheFirstDay(const Position& point) {
    static const std::set<int32_t> Screens{0,  1,  2,  3,  4,  9,  10, 15, 16, 17, 18, 19,  20,
                                           21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,  33,
                                           34, 35, 38, 41, 45, 48, 51, 52, 53, 54, 55, 56,  57,
                                           62, 66, 67, 72, 81, 82, 86, 87, 91, 92, 93, 124, 125};
    return Screens.contains(ScreenGrid::numberAt(screenOf(point)));
}

TEST_F(ThePair, TheNoviceNeverBoxesTheFriarIn) {
    // Out of any nook.
    constexpr int32_t FarEnough = 6;
    // Where the novice can make way, he does so within a second; two seconds of game steps are plenty.
    constexpr int32_t MostHeldUp = 50;
    constexpr int32_t MostSteps = 200;
    ASSERT_TRUE(Clock::is(1, Hour::Terce));
    const Exploration map = explore();
    const std::unordered_map<uint64_t, size_t> anyDoors = Player::indexByPlace(map);
    const Footings footings = footingsByPoint(map);
    const std::set<std::tuple<int32_t, int32_t, int32_t>> underLeaves = cellsUnderOpenLeaves();
    std::vector<std::string> faults;
    for (const Stance& spot : map.onePerPoint()) {
        if (spot.onSlope || !isOnTheFirstDay(spot.point)) continue;
        for (const Stance& noviceAt : nearby(footings, spot.point)) {
            if (standsOnAny(noviceAt, underLeaves)) continue;
            Stance friarAt = spot;
            friarAt.facing = awayFrom(noviceAt.point, spot.point);
            if (map.indexOf(friarAt) == Exploration::NotFound) continue;
            for (const Control control : {Control::Classic, Control::Directional}) {
                Game::keyboardControl = control == Control::Classic;
                if (!restsThere(friarAt, noviceAt)) break;
                Player player(map, anyDoors, control);
                int32_t heldUp = 0;
                for (int32_t step = 0; step < MostSteps && heldUp < MostHeldUp; ++step) {
                    if (cellsBetween(friar().position(), spot.point) >= FarEnough) break;
                    if (!player.act(spot.point, FarEnough)) break;
                    const Stance before = Stance::of(friar());
                    runGameStep();
                    const Stance after = Stance::of(friar());
                    heldUp = after.point == before.point && after.facing == before.facing ? heldUp + 1 : 0;
                }
                player.letGo();
                if (cellsBetween(friar().position(), spot.point) < FarEnough) {
                    faults.push_back(std::string(control == Control::Classic ? "classic" : "directional") +
                                     ", from " + describe(spot.point) + " with the novice at " +
                                     describe(noviceAt.point) + ": held up at " +
                                     describe(friar().position()));
                }
            }
        }
    }
    EXPECT_TRUE(Clock::is(1, Hour::Terce)) << "the novice follows the friar only while the hour lasts";
    expectNone(faults);
}

}  // namespace
