// Furniture can leave a corner from which a monk's own search finds no way out, or one that leads him back
// into it. A game meets such a corner only by chance, so here a walker is tried from every cell.

#include <set>
#include <tuple>

#include "game/cast/friar.h"
#include "game/engine/game.h"
#include "game/world/doors.h"
#include "game/world/map_grid.h"
#include "playthrough/bot/stranded.h"
#include "playthrough/bot/way_finder.h"
#include "playthrough/runs/sittings.h"

namespace {

constexpr Place Errands[] = {
    {East, 131, 71, 2},                       // The choir.
    {East, 35, 74, 2},                        // The refectory.
    Friar::AtTheGate,    {East, 199, 39, 0},  // The far end of the cells.
    {East, 200, 135, 0},                      // The glazier's workshop.
    {East, 69, 164, 4},                       // The baths.
    {North, 79, 69, 15},                      // The scriptorium.
    {East, 18, 36, 24},                       // The library.
};

using Points = std::set<std::tuple<int32_t, int32_t, int32_t>>;

auto keyOf(const Position& point) {
    return std::tuple(point.x, point.y, point.height);
}

/// Only the player goes there. It shares its screen with a stair that cannot be reached from it.
bool isInTheNook(const Position& point) {
    constexpr Position Nook{88, 100, 0};
    return onSameScreen(point, Nook) && point.height == Nook.height;
}

/// Every level cell to which the friar could walk if all doors opened for him.
std::vector<Position> allCells() {
    friar().doorMask = Game::doorAccess = Passes::everything();
    std::vector<Position> cells;
    Points known;
    const auto note = [&](const Stance& stance) {
        const bool isNew = stance.footing == Stance::Level && known.insert(keyOf(stance.at)).second;
        if (isNew && !isInTheNook(stance.at)) cells.push_back(stance.at);
        return false;
    };
    findFriarsWay({friar().position(), 0, note}, Avoiding::Standers);
    return cells;
}

/// Walks the girl, whose script leaves her alone by day, while the rest of the world stands still.
class Walker {
public:
    explicit Walker(const Place& goal) : places{goal} {
        self.places = &places;
        self.present = true;
        self.destination = 0;
        self.doorMask = Passes::everything();
    }

    bool getsThereFrom(const Position& start) {
        constexpr int32_t LongestWalk = 5000;
        constexpr int32_t Hopeless = 10;
        Entity::placeCharacter(self, {East, start.x, start.y, start.height});
        Game::clearCommandsOf(self.who());
        self.reached = Destination::Nowhere;
        self.blockedCount = 0;

        Points passed{keyOf(start)};
        for (int32_t step = 0; step < LongestWalk && self.blockedCount < Hopeless; ++step) {
            const Position before = self.position();
            Game::select(self);
            Game::playerPhase = 0;
            Game::updateCharacter();
            const bool onNewScreen = !onSameScreen(before, self.position());
            if (self.hasArrived() || (onNewScreen && proven.contains(keyOf(self.position())))) {
                proven.merge(passed);
                return true;
            }
            if (onNewScreen) passed.insert(keyOf(self.position()));
        }
        return false;
    }

private:
    Entity& self = character(Who::Girl);
    Places places;
    Points proven;  ///< Where she may enter a screen and be sure to arrive.
};

using Monks = Sittings;

TEST_F(Monks, FindTheirWayFromEveryCell) {
    sit({"-seed=1"}, {}, [](Player&) {
        Doors::lockDoor5();
        MapGrid::setVariantList2(RelicHallState::Open);
        const std::vector<Position> cells = allCells();
        for (Entity& other : Game::characters) Entity::placeCharacter(other, {East, 0, 0, 0});
        for (const Place& errand : Errands) {
            Walker walker(errand);
            for (const Position& cell : cells) {
                if (walker.getsThereFrom(cell)) continue;
                throw Stranded("saw the girl lose her way from " + std::to_string(cell.x) + ", " +
                               std::to_string(cell.y));
            }
        }
    });
}

}  // namespace
