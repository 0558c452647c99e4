// Whoever and whatever the story puts somewhere, finds there the height that it names.

#include <algorithm>
#include <map>

#include "game/cast/cast.h"
#include "game/story/story.h"
#include "game/world/doors.h"
#include "game/world/map_grid.h"
#include "game/world/objects.h"
#include "monastery/in_monastery.h"

namespace {

using Placements = InMonastery;

bool isOnStage(const Entity& entity) {
    return ScreenGrid::isRoom(screenOf(entity.position()));
}

/// Whether the taker picks the object up in any of these stances.
bool canTake(Entity& taker, Item item, const Position& lyingAt, const std::vector<Stance>& stances) {
    // Empty hands and a countdown of 0 give every call the same start. If `carried` were not
    // cleared, an object kept from an earlier call would pass for one picked up now.
    taker.wanted = item;
    taker.carried = {};
    taker.pickupCountdown = 0;
    Objects::placeObject(item, lyingAt);
    return std::ranges::any_of(stances, [&](const Stance& stance) {
        // A stance 2 cells off is still tried, one 3 cells off is not, nor is one on another
        // floor.
        if (screenOf(stance.point).floor != screenOf(lyingAt).floor ||
            cellsBetween(stance.point, lyingAt) > 2) {
            return false;
        }
        // The taker has to stand there before the pickup runs. The first success ends the search,
        // so the object is placed only once, ahead of the stances.
        stance.applyTo(taker);
        Objects::updateObjectPickup();
        return taker.carried.has(item);
    });
}

TEST_F(Placements, EveryLandmarkIsOnLevelGroundThatTheFriarReaches) {
    const Exploration walks = explore();
    for (const char* kind : {"stand", "seat"}) {
        for (const Landmark& landmark : landmarks(kind)) {
            EXPECT_TRUE(walks.has(landmark.at)) << landmark.name << " at " << describe(landmark.at);
        }
    }
}

// The opening has no check of its own: whoever the first hour's events leave alone is checked in
// the first pass, where `placeAtStart` put him.
TEST_F(Placements, TheOpeningAndEveryHourPutPeopleOnFreeGround) {
    for (Entity& character : Game::characters) placeAtStart(character);
    Story::eventFlags.fill(true);
    MapGrid::resetWorldState();
    // Counts the hours of all the days in one run, from Terce of day 1. A count of `HoursPerDay`
    // gives hour 0 of day 2, and the last count is the last hour of day `DayCount`.
    for (int32_t hourOfWeek = numberOf(Hour::Terce); hourOfWeek < DayCount * HoursPerDay; ++hourOfWeek) {
        Clock::day = 1 + hourOfWeek / HoursPerDay;
        Clock::hour = Hour{hourOfWeek % HoursPerDay};
        HourEvents::runHourEvents();
        for (Entity& character : Game::characters) {
            if (!isOnStage(character)) continue;
            EXPECT_TRUE(standsOnTheGround(character))
                << nameOf(character.who()) << " at " << describe(character.position()) << ", day "
                << Clock::day;
            // Moves him off the place just checked, so that it is not checked again at later hours
            // unless an event puts him back there.
            put(character.who(), {East, 0, 0, 0});
        }
    }
}

TEST_F(Placements, EveryZoneCanBeStoodIn) {
    // A screen's variants may each put something else in the way.
    for (const int32_t look : {0, 1, 2}) {
        // The look must be set before `explore` gathers the stances. Each zone has to let the
        // friar in under each look, not just under one.
        showLook(look);
        const Exploration walks = explore();
        for (const TriggerZone zone : Story::triggerTable.rows()) {
            Clock::day = zone.day;
            Clock::hour = zone.hour;
            // Tries the friar in stance after stance, facing included, and stops at the first that
            // the zone accepts.
            const bool entered = std::ranges::any_of(walks.stances(), [&](const Stance& stance) {
                Entity::placeCharacter(friar(),
                                       {stance.facing, stance.point.x, stance.point.y, stance.point.height});
                return zone.holdsFriar();
            });
            EXPECT_TRUE(entered) << describe(zone.centre) << ", look " << look;
        }
    }
}

TEST_F(Placements, EveryDoorHangsOnAPostAndSwingsOverLevelGround) {
    for (Entity& door : Doors::doors) {
        const int32_t length = Doors::leafLengths[door.doorKind];
        if (length == 0) continue;
        SCOPED_TRACE("the door at " + describe(door.position()));
        // The door is made the current entity first, because the `cellAt` calls below read round
        // its local coordinates.
        Game::select(door);
        Game::loadScreenHeights();
        Game::currentInArea();
        EXPECT_EQ(Game::cellAt(Game::localX, Game::localY), Game::WallHeight);
        // A leaf that lies to the east when shut opens to the north, or to the south if
        // `turnsBackward` is set.
        const Orientation open = turned(door.orientation, door.turnsBackward ? QuarterRight : QuarterLeft);
        for (const Orientation leaf : {door.orientation, open}) {
            const Offset step = Game::stepVectors.row(leaf);
            // Cell 0 is the post, checked above, so a length of 3 covers cells 1 and 2, and a
            // length of 1 covers none.
            for (int32_t cell = 1; cell < length; ++cell) {
                const int32_t ground =
                    Game::cellAt(Game::localX + cell * step.dx, Game::localY + cell * step.dy);
                EXPECT_EQ(Game::areaFloorBase + ground, door.height)
                    << "cell " << cell << " towards " << leaf;
            }
        }
    }
}

TEST_F(Placements, EveryObjectCanBeTakenWhereItLies) {
    struct Taking {
        Item item;
        Who taker = Who::Friar;
    };
    // Every landmark of the kind "object" needs an entry under its exact name, since `takings.at`
    // throws on an unknown one. An entry without a taker falls to the friar.
    const std::map<std::string, Taking> takings{
        {"book", {Item::Book}},
        {"bottle", {Item::Bottle}},
        {"broken frame", {Item::BrokenFrame}},
        {"cellarer's key", {Item::CellarersKey}},
        {"compass", {Item::Compass}},
        {"diamond", {Item::Diamond}},
        {"gloves", {Item::Gloves}},
        {"hot water", {Item::Water}},
        {"lamp", {Item::Lamp, Who::Novice}},
        {"library key", {Item::LibraryKey, Who::Novice}},
        {"magnetic stone", {Item::MagneticStone}},
        {"map materials", {Item::MapMaterials, Who::Novice}},
        {"workshop key", {Item::WorkshopKey}},
    };
    // All looks are explored before the first `canTake`, which moves objects and characters about.
    std::vector<Exploration> walks;
    for (int32_t look = 0; look < LookCount; ++look) {
        showLook(look);
        walks.push_back(explore());
    }
    for (int32_t look = 0; look < LookCount; ++look) {
        for (const Landmark& object : landmarks("object")) {
            // An object on a screen out of reach in this look passes without a try, as `||` then
            // skips `canTake`.
            const bool isShutAway = !walks[look].reachesScreen(ScreenGrid::numberAt(screenOf(object.at)));
            const auto [item, taker] = takings.at(object.name);
            EXPECT_TRUE(isShutAway || canTake(character(taker), item, object.at, walks[look].stances()))
                << object.name << " at " << describe(object.at) << ", look " << look;
        }
    }
}

}  // namespace
