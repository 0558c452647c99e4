// The ways that characters find by themselves.

#include <algorithm>
#include <unordered_set>

#include "game/cast/abbot.h"
#include "game/cast/blind_monk.h"
#include "game/cast/cast.h"
#include "game/cast/cellarer.h"
#include "game/cast/herbalist.h"
#include "game/cast/novice.h"
#include "game/world/doors.h"
#include "game/world/map_grid.h"
#include "game/world/objects.h"
#include "monastery/in_monastery.h"

namespace {

constexpr Place OffStage{East, 0, 0, 0};
/// After the abbot has barred the passage to the cells.
constexpr Passes AccessAtDeadOfNight = Doors::AccessByNight.without(Pass::CellPassage);

/// The girl's script leaves her alone by day, so she can walk anyone's part.
Entity& understudy() {
    return character(Who::Girl);
}

/// The part of a game step that moves one walker and the doors, with the view on `Game::followed`.
void step(Entity& walker) {
    if (walker.isBetweenSteps()) {
        Game::followScreen();
        Doors::updateDoors();
    }
    for (Entity* one : {&friar(), &walker}) {
        Game::select(*one);
        Game::updateCharacter();
    }
    Game::selectMainArea();
}

/// False when he gets stuck, or walks for far longer than any way is long.
bool walksUntil(Entity& walker, const std::function<bool()>& done) {
    constexpr int32_t MostSteps = 6000;
    constexpr int32_t Stuck = 20;
    walker.blockedCount = walker.waitCounter = Game::playerPhase = 0;
    walker.reached = Destination::Nowhere;
    Game::clearCommandsOf(walker.who());
    for (int32_t i = 0; i < MostSteps && walker.blockedCount < Stuck; ++i) {
        if (done()) return true;
        step(walker);
    }
    return false;
}

/// A table of places need only name the right floor.
Stance groundAt(const Place& place) {
    Entity walker;
    Entity::placeCharacter(walker, place);
    const KeepCurrent keep;
    Game::current = &walker;
    Game::loadScreenHeights();
    Game::currentInArea();
    const int32_t height = Game::areaFloorBase + Game::cellAt(Game::localX, Game::localY);
    return Stance::at({place.orientation, place.x, place.y, height});
}

/// The blind monk has no key to the library, and is put wherever he is needed.
bool goesThereByDay(Who who, const Place&) {
    return who != Who::BlindMonk;
}

/// Two come into the keep for the meal alone, and know no way in but its gate.
bool goesThereAfterClosing(Who who, const Place& place) {
    const bool isShutOut = who == Who::Villager || who == Who::ElderFriar;
    return goesThereByDay(who, place) && !(isShutOut && isInKeep({place.x, place.y, place.height}));
}

class Journeys : public InMonastery {
protected:
    void TearDown() override { expectNone(faults); }

    /// The keep's gate goes with the access; the relic hall and the mirror are open.
    static void setDoors(Passes access) {
        Game::doorAccess = access;
        MapGrid::setVariantScreens28(access.has(Pass::KeepGate) ? KeepGateState::Open : KeepGateState::Shut);
        MapGrid::setVariantList2(RelicHallState::Open);
        MapGrid::setVariantCell546(MirrorState::Open);
    }

    /// Gives the understudy someone's places and passes, and has the view follow her.
    void cast(Who who) {
        constexpr Passes WonInPlay{Pass::Altar, Pass::Workshop, Pass::LibraryStair, Pass::Library};
        Entity opening;
        opening.id = character(who).id;
        placeAtStart(opening);
        part = who;
        understudy().places = opening.places;
        understudy().doorMask = who <= Who::Novice ? opening.doorMask.with(WonInPlay) : opening.doorMask;
        understudy().extraDoorMask = opening.extraDoorMask;
        understudy().present = true;
        Game::followed = &understudy();
    }

    void walk(const Place& from, int32_t destination) {
        const Stance start = groundAt(from);
        start.applyTo(understudy());
        understudy().destination = destination;
        if (walksUntil(understudy(), [] { return understudy().hasArrived(); })) return;
        faults.push_back(nameOf(part) + ", going from " + describe(start.point) + " to destination " +
                         std::to_string(destination) + ", stops at " + describe(understudy().position()));
    }

    /// An hour may end, or a detour begin, anywhere: so he walks from each of his places to every other.
    /// The journeys are shared out among the looks, each to one in view and one out of it.
    void walkEverywhere(Passes access, bool (*goesThere)(Who, const Place&)) {
        constexpr int32_t Shares = LookCount / 2;
        put(Who::Friar, OffStage);
        for (int32_t look = 0; look < LookCount; ++look) {
            showLook(look);
            setDoors(access);
            for (const Entity& someone : Game::characters) {
                cast(someone.who());
                if (look >= Shares) Game::followed = &friar();
                const Places& places = *understudy().places;
                for (int32_t from = 0; from < places.rowCount(); ++from) {
                    for (int32_t to = (from + look) % Shares; to < places.rowCount(); to += Shares) {
                        if (goesThere(part, places.row(from)) && goesThere(part, places.row(to))) {
                            walk(places.row(from), to);
                        }
                    }
                }
            }
        }
    }

    Who part{};
    std::vector<std::string> faults;
};

/// A way on which someone leads the friar and the novice on the first day: from where the guide sets out,
/// through his places.
struct GuidedWay {
    const char* what;
    Who guide;
    Place from;
    std::vector<int32_t> through;
};

/// Where the guide sets foot, one stance for each cell, and the leg of the way on which it lies.
struct Trail {
    std::vector<Stance> stances;
    std::vector<size_t> legs;
};

TEST_F(Journeys, ThePairNeverClosesTheWayOfAGuide) {
    // At sext and vespers the novice himself leads, and at none and compline nobody does; the nooks on those
    // ways are the business of the friar's own walk (pair_test.cpp).
    constexpr int32_t ByTheGate = 7;
    constexpr int32_t AtTheFriarsCell = 10;
    const std::vector<GuidedWay> ways{
        {"the escort", Who::Cellarer, Cellarer::places.row(ByTheGate), {8, 9, AtTheFriarsCell}},
        {"the tour",
         Who::Herbalist,
         Herbalist::places.row(Herbalist::EastBeds),
         {Herbalist::RefectoryDoor, Herbalist::Kitchen}},
    };
    // The friar trails the guide by as much as a newcomer does, and the novice stands at his shoulder, as he
    // does when he has made way. Wherever they stand so on the guide's way, he must still get on to the end
    // of that leg and of the next: a guide who turns back at one of his places must find a way round them.
    constexpr int32_t Trailing[] = {4, 7};
    const auto canStand = [anywhere = explore()](const Position& point) { return anywhere.has(point); };
    put(Who::Friar, OffStage);
    setDoors(Doors::AccessByDay);
    for (const GuidedWay& way : ways) {
        cast(way.guide);
        Trail trail;
        groundAt(way.from).applyTo(understudy());
        for (size_t leg = 0; leg < way.through.size(); ++leg) {
            understudy().destination = way.through[leg];
            const bool arrives = walksUntil(understudy(), [&] {
                const Stance here = Stance::of(understudy());
                if (trail.stances.empty() || trail.stances.back().point != here.point) {
                    trail.stances.push_back(here);
                    trail.legs.push_back(leg);
                }
                return understudy().hasArrived();
            });
            ASSERT_TRUE(arrives) << way.what << ", alone, to place " << way.through[leg];
        }
        for (size_t at = 0; at < trail.stances.size(); ++at) {
            for (const int32_t behind : Trailing) {
                if (at < static_cast<size_t>(behind)) continue;
                const Stance& them = trail.stances[at - behind];
                const Stance& ahead = trail.stances[at - behind + 1];
                if (them.onSlope) continue;
                // Across the way that the guide took from there.
                const int32_t acrossX = ahead.point.y != them.point.y ? 2 : 0;
                const int32_t acrossY = ahead.point.x != them.point.x ? 2 : 0;
                for (const int32_t side : {-1, 1}) {
                    const Position shoulder{them.point.x + side * acrossX, them.point.y + side * acrossY,
                                            them.point.height};
                    if (!canStand(them.point) || !canStand(shoulder)) continue;
                    if (cellsBetween(trail.stances[at].point, them.point) < 2 ||
                        cellsBetween(trail.stances[at].point, shoulder) < 2) {
                        continue;
                    }
                    put(Who::Friar, {them.facing, them.point.x, them.point.y, them.point.height});
                    put(Who::Novice, {them.facing, shoulder.x, shoulder.y, shoulder.height});
                    const size_t lastLeg = std::min(trail.legs[at] + 1, way.through.size() - 1);
                    trail.stances[at].applyTo(understudy());
                    for (size_t leg = trail.legs[at]; leg <= lastLeg; ++leg) {
                        understudy().destination = way.through[leg];
                        if (walksUntil(understudy(), [] { return understudy().hasArrived(); })) continue;
                        faults.push_back(std::string(way.what) + ": the pair at " + describe(them.point) +
                                         " and " + describe(shoulder) + " stop the guide at " +
                                         describe(understudy().position()) + " on his way to place " +
                                         std::to_string(way.through[leg]));
                        break;
                    }
                }
            }
        }
        put(Who::Friar, OffStage);
        put(Who::Novice, OffStage);
    }
}

TEST_F(Journeys, ByDayEveryoneWalksBetweenAllHisPlaces) {
    walkEverywhere(Doors::AccessByDay, goesThereByDay);
}

TEST_F(Journeys, AndWhenTheKeepIsShut) {
    walkEverywhere(Doors::AccessAtClosing, goesThereAfterClosing);
}

TEST_F(Journeys, AndAtDeadOfNight) {
    walkEverywhere(AccessAtDeadOfNight, goesThereAfterClosing);
}

TEST_F(Journeys, TheBlindMonkFleesThroughTheLibrary) {
    setDoors(AccessAtDeadOfNight);
    cast(Who::BlindMonk);
    walk(BlindMonk::places.row(BlindMonk::HiddenRoom), BlindMonk::FireRoom);
}

TEST_F(Journeys, TheLastToComeFindsHisSeat) {
    using enum Who;
    // The inquisitor has the assistant's stall after him.
    constexpr std::array Monks{Novice,   Librarian, Abbot,      Assistant, Herbalist, Inquisitor,
                               Cellarer, Quillard,  ElderFriar, Brunolt,   Glazier};
    for (const int32_t seat : {Script::Church, Script::Refectory}) {
        put(Friar, seat == Script::Church ? Place{East, 131, 71, 2} : Place{East, 35, 74, 2});
        for (const Who last : Monks) {
            const Place his = character(last).places->row(seat);
            for (const Who other : Monks) {
                const Place theirs = character(other).places->row(seat);
                put(other, theirs == his ? OffStage : theirs);
            }
            cast(last);
            for (const Place& from : {AtTheGate, Abbot::places.row(Abbot::FriarsDoor),
                                      Novice::places.row(Novice::QuillardsDesk)}) {
                walk(from, seat);
            }
        }
    }
}

TEST_F(Journeys, TheLibrarianReportsToTheAbbotFromTheShutKeep) {
    put(Who::Friar, OffStage);
    put(Who::Abbot, Abbot::places.row(Script::Church));
    setDoors(Doors::AccessAtClosing);
    cast(Who::Librarian);
    for (const Place from : understudy().places->rows()) walk(from, Destination::ToAbbot);
}

TEST_F(Journeys, WhoeverIsSentForAnObjectComesWithinReachOfIt) {
    struct Errand {
        Who who;
        Item item;
        Position lyingAt;
        int32_t destination;
    };
    constexpr int32_t StepsToTurn = 16;
    constexpr int32_t QuillardsDesk = 11;
    constexpr Errand Errands[] = {
        {Who::Brunolt, Item::Bottle, {85, 157, 6}, Destination::ToBottle},
        {Who::Assistant, Item::Book, {79, 67, 20}, Destination::ToBook},
        {Who::Assistant, Item::Lenses, {79, 67, 21}, QuillardsDesk},
    };
    put(Who::Friar, OffStage);
    for (const Errand& errand : Errands) {
        cast(errand.who);
        understudy().wanted = errand.item;
        understudy().pickupCountdown = 0;
        Objects::placeObject(errand.item, errand.lyingAt);
        walk(AtTheGate, errand.destination);
        for (int32_t i = 0; i < StepsToTurn; ++i) {
            step(understudy());
            Objects::updateObjectPickup();
        }
        EXPECT_TRUE(understudy().carried.has(errand.item)) << describe(errand.lyingAt);
    }
}

TEST_F(Journeys, TheNoviceCatchesUpFromAnywhere) {
    const std::vector<Stance> anywhere = explore().onePerPoint();
    put(Who::Friar, AtTheGate);
    Novice::withheld = false;
    novice().doorMask = Passes::everything();
    // Where he has once looked for the way and gone on to find the friar, he need not go on again.
    std::unordered_set<uint64_t> proven;
    for (const Stance& start : anywhere) {
        start.applyTo(novice());
        std::vector<uint64_t> trail;
        const bool arrives = walksUntil(novice(), [&] {
            if (!novice().isBetweenSteps()) return false;
            const bool hasJustPlanned = novice().commandIndex <= 1 && novice().commandBit == 0;
            if (hasJustPlanned) trail.push_back(Stance::of(novice()).key());
            return cellsBetween(novice().position(), friar().position()) <= 3 ||
                   (!trail.empty() && proven.contains(trail.back()));
        });
        if (arrives) {
            proven.insert(trail.begin(), trail.end());
        } else {
            faults.push_back("from " + describe(start.point) + " he stops at " +
                             describe(novice().position()));
        }
    }
}

TEST_F(Journeys, TheAbbotHuntsTheFriarWhereverHisKeysLetHimGo) {
    // Behind some furniture the friar can keep out of his sight, but not off his screen.
    const auto isUponHim = [] {
        Game::select(understudy());
        return Game::playerInSight() || screenOf(understudy().position()) == screenOf(friar().position());
    };
    for (const Passes access : {Doors::AccessByDay, AccessAtDeadOfNight}) {
        put(Who::Girl, OffStage);
        cast(Who::Abbot);
        setDoors(access);
        friar().doorMask = understudy().doorMask.within(access);
        const std::vector<Stance> anywhere = explore().onePerPoint();
        put(Who::Girl, Abbot::places.row(Abbot::OwnCell));
        understudy().destination = Destination::ToFriar;
        for (const Stance& stance : anywhere) {
            stance.applyTo(friar());
            if (walksUntil(understudy(), isUponHim)) continue;
            faults.push_back("the friar at " + describe(stance.point) + " is not found from " +
                             describe(understudy().position()));
        }
    }
}

}  // namespace
