#include "playthrough/bot/newcomer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "game/cast/abbot.h"
#include "game/cast/cellarer.h"
#include "game/cast/friar.h"
#include "game/engine/game.h"
#include "game/engine/projection.h"
#include "game/story/clock.h"
#include "game/story/dialogue.h"
#include "game/story/story.h"
#include "game/world/doors.h"
#include "game/world/screens.h"
#include "playthrough/bot/landmarks.h"
#include "playthrough/bot/stranded.h"
#include "presentation/screens/intro.h"
#include "presentation/screens/parchment.h"
#include "presentation/screens/spiral_wipe.h"

namespace {

// What a person is like. These are fixed from how a newcomer is described, and not from what he achieves.
/// A third of a second, in passes of the frame loop.
constexpr size_t ReactionPasses = 10;
/// He keeps this far behind his guide, in units of the floor; a new distance after every pause.
constexpr double NearestTrail = 4;
constexpr double FarthestTrail = 7;
/// Once in about ten seconds, for one to two seconds, he stops to look about him. In steps of the world.
constexpr uint32_t LookEvery = 150;
constexpr uint32_t ShortestLook = 15;
constexpr uint32_t LongestLook = 30;
/// When half a second of walking has not moved him, he tries to one side for a moment.
constexpr int32_t StuckLimit = 8;
constexpr int32_t DodgeLength = 12;
/// He remembers this many of the places where he saw his guide on the screen.
constexpr size_t Footsteps = 64;
/// A turn in classic control that he does not see happen within this many passes is tried again.
constexpr int32_t LongestTurnWait = 30;
/// He is at a point when he stands within this of it.
constexpr double AtHand = 1;
/// He keeps to one direction until another is clearly better.
constexpr double Steadiness = 0.75;

/// Where the golden marks are drawn, as a person sees them: the spot in the middle, and the way it points.
constexpr Place MarkAtTable{East, 33, 74, 2};
constexpr Place MarkInTheChoir{East, 131, 71, 2};
/// After this many steps of the world without a sight of his guide he has lost him, and asks his friend.
constexpr int32_t Lost = 300;
/// How far before a mark he stops, to step onto it the way it points.
constexpr double MarkRunUp = 2;
/// Nearer than this to where he is going he makes short steps, and looks after each.
constexpr double Edging = 3;
/// He stands on a point when he is within this of it.
constexpr double OnTheSpot = 0.5;
/// When he goes up to someone rather than behind him.
constexpr double UpClose = 1.5;
/// Steps of the world after which he gives up an errand of his own.
constexpr int32_t LongestErrand = 9'000;

constexpr Key::Code Arrows[] = {Key::Right, Key::Up, Key::Left, Key::Down};

bool isPlaying() {
    return !Intro::running && Parchment::parchmentState == Parchment::Idle && !Game::endScreenShown;
}

bool worldStepsNext() {
    return !SpiralWipe::running && (Game::logicCounter % 2 == 0 || !Game::stepDone);
}

/// Where on the view a point of the world is drawn.
Glance::Point pointOf(int32_t x, int32_t y, int32_t height) {
    const int32_t u = x - Game::viewOriginX + Projection::Margin;
    const int32_t v = y - Game::viewOriginY + Projection::Margin;
    const Projection::Point point = Projection::rotate(u, v, Game::cameraOrientation);
    const int32_t z = height - Game::viewFloorBase;
    return Glance::Point{static_cast<double>(Projection::pixelX(point)),
                         static_cast<double>(Projection::pixelY(point, z))};
}

/// Where on the view an entity's feet are drawn, if it is drawn at all.
std::optional<Glance::Point> feetOf(const Entity& entity) {
    const Sprite& sprite = Game::spriteOf(entity);
    if (!sprite.visible || sprite.hideRequested) return std::nullopt;
    return pointOf(entity.x, entity.y, entity.height);
}

/// The floor between two points of the picture, as the eye reads it: how far along each of the screen's four
/// directions (down-right, up-right, up-left, down-left) the second lies from the first. Heights are not told
/// apart from distance, as they are not at a glance.
std::array<double, 4> floorBetween(Glance::Point from, Glance::Point to) {
    const double across = (to.x - from.x) / 8;
    const double down = (to.y - from.y) / 4;
    const double u = (across + down) / 2;
    const double v = (down - across) / 2;
    return {u, -v, -u, v};
}

double distance(const std::array<double, 4>& floor) {
    return std::hypot(floor[0], floor[1]);
}

Orientation best(const std::array<double, 4>& floor, std::optional<Orientation> current) {
    const auto most = static_cast<Orientation>(std::ranges::max_element(floor) - floor.begin());
    if (current && floor[*current] >= floor[most] - Steadiness) return *current;
    return most;
}

}  // namespace

Glance Glance::now(Who guide, const std::optional<Place>& mark) {
    Glance glance;
    glance.originX = Game::viewOriginX;
    glance.originY = Game::viewOriginY;
    glance.floorBase = Game::viewFloorBase;
    glance.camera = Game::cameraOrientation;
    glance.self = feetOf(friar());
    glance.guide = feetOf(character(guide));
    glance.facing = turned(friar().orientation, -Game::cameraOrientation);
    if (mark) glance.mark = pointOf(mark->x, mark->y, mark->height);
    for (const Entity& door : Doors::doors) {
        if (const auto point = feetOf(door)) glance.doors.push_back(*point);
    }
    if (glance.guide) {
        const Point near = *glance.guide;
        std::ranges::sort(glance.doors, {}, [&](const Point& door) {
            return std::hypot(door.x - near.x, (door.y - near.y) * 2);
        });
    }
    return glance;
}

Newcomer::Newcomer(Hands& keys, bool directionalControl, uint32_t seed)
    : hands(keys), directional(directionalControl), whim(seed) {
    std::uniform_real_distribution<double> distance(NearestTrail, FarthestTrail);
    trail = distance(whim);
}

Ordeal Newcomer::beEscorted(int32_t longest) {
    Ordeal ordeal;
    obedienceBefore = Game::obedience;
    heading = turned(friar().orientation, -Game::cameraOrientation);
    const auto welcomed = [] { return Story::isEventFlagSet(Flag::Welcomed) && Friar::playerHasControl; };
    for (; ordeal.steps < longest && isPlaying() && !welcomed(); ++ordeal.steps) {
        if (sight.size() >= ReactionPasses) decide(sight.front());
        stepTheWorld();
        keepAccount(ordeal);
        if (ordeal.sentAway) break;
    }
    hands.releaseAll();
    ordeal.escorted = welcomed();
    ordeal.obedience = Game::obedience;
    ordeal.screen = Game::currentScreen;
    ordeal.end = friar().position();
    return ordeal;
}

void Newcomer::stepTheWorld() {
    do {
        hands.pass();
        look();
    } while (isPlaying() && !worldStepsNext());
}

void Newcomer::look() {
    sight.push_back(Glance::now(guide, mark));
    while (sight.size() > ReactionPasses) sight.pop_front();
    if (turnWait > 0) --turnWait;
    if (edgeWait > 0) --edgeWait;
}

void Newcomer::decide(const Glance& seen) {
    if (lastActedOn && !seen.sameScreenAs(*lastActedOn)) {
        // The picture has changed, and turned with it: the way he was going is now another way on the screen.
        const int32_t turn = lastActedOn->camera - seen.camera;
        heading = turned(heading, turn);
        if (going) going = turned(*going, turn);
        if (dodgeSteps > 0) dodge = turned(dodge, turn);
        lastSeen.reset();
        footsteps.clear();
        retracing = false;
        stuckAt.reset();
        stuckSteps = 0;
    }
    lastActedOn = seen;

    // Someone else has the word and the friar is moved by the scene; he watches.
    if (!Friar::playerHasControl) return hands.releaseAll();

    if (guide == Who::Cellarer && Dialogue::phraseShowing &&
        Dialogue::currentPhrase == numberOf(Phrase::ThisIsYourCell)) {
        toldOfTheCell = true;
    }

    if (lookingAbout > 0) {
        --lookingAbout;
        if (lookingAbout == 0) {
            std::uniform_real_distribution<double> distance(NearestTrail, FarthestTrail);
            trail = distance(whim);
        }
        return steer(std::nullopt, seen);
    }
    if (whim() % LookEvery == 0) {
        lookingAbout = static_cast<int32_t>(ShortestLook + whim() % (LongestLook - ShortestLook + 1));
        return steer(std::nullopt, seen);
    }

    std::optional<Orientation> wanted;
    if (seen.guide) {
        lastSeen = seen.guide;
        if (footsteps.empty() || distance(floorBetween(footsteps.back(), *seen.guide)) >= AtHand) {
            footsteps.push_back(*seen.guide);
        }
        if (footsteps.size() > Footsteps) footsteps.pop_front();
    }
    while (retracing && seen.self && !footsteps.empty() &&
           distance(floorBetween(*seen.self, footsteps.front())) <= AtHand) {
        footsteps.pop_front();
    }
    if (footsteps.empty()) retracing = false;
    if (!seen.self) {
        wanted = heading;
    } else if (toldOfTheCell && !seen.doors.empty()) {
        // "The abbot waits inside": the door by the guide.
        const auto floor = floorBetween(*seen.self, seen.doors.front());
        wanted = distance(floor) > AtHand ? best(floor, going) : heading;
    } else if (toldOfTheCell) {
        wanted = heading;
    } else if (seen.guide) {
        const auto floor = floorBetween(*seen.self, *seen.guide);
        if (distance(floor) <= (closeness == Closeness::UpTo ? UpClose : trail)) {
            retracing = false;
        } else {
            wanted = best(retracing ? floorBetween(*seen.self, footsteps.front()) : floor, going);
        }
    } else if (retracing) {
        wanted = best(floorBetween(*seen.self, footsteps.front()), going);
    } else if (lastSeen) {
        const auto floor = floorBetween(*seen.self, *lastSeen);
        wanted = distance(floor) > AtHand ? best(floor, going) : heading;
    } else {
        wanted = heading;
    }
    if (wanted) heading = *wanted;

    // Walking that does not move him: a step to one side, then on again.
    if (dodgeSteps > 0) {
        --dodgeSteps;
        return steer(dodge, seen);
    }
    const bool walking = wanted && seen.facing == *wanted;
    const bool moved = !stuckAt || !seen.self || stuckAt->x != seen.self->x || stuckAt->y != seen.self->y;
    stuckAt = seen.self;
    stuckSteps = walking && !moved ? stuckSteps + 1 : 0;
    if (stuckSteps >= StuckLimit) {
        stuckSteps = 0;
        // Straight at the guide is no way through: he goes where he saw him walk.
        if (!retracing && !footsteps.empty()) {
            retracing = true;
            return steer(best(floorBetween(*seen.self, footsteps.front()), std::nullopt), seen);
        }
        dodge = turned(*wanted, whim() % 2 == 0 ? QuarterLeft : QuarterRight);
        dodgeSteps = DodgeLength;
        return steer(dodge, seen);
    }
    steer(wanted, seen);
}

void Newcomer::steer(std::optional<Orientation> wanted, const Glance& seen) {
    going = wanted;
    if (directional) {
        for (int32_t direction = 0; direction < 4; ++direction) {
            if (!wanted || direction != *wanted) hands.release(Arrows[direction]);
        }
        if (wanted) hands.hold(Arrows[*wanted]);
        return;
    }
    if (!wanted) return hands.release(Key::Up);
    if (seen.facing == *wanted) {
        turnWait = 0;
        return hands.hold(Key::Up);
    }
    hands.release(Key::Up);
    if (turnWait > 0) return;
    // He sees which way the friar faces, and turns him the shorter way, or to the left when both are as
    // short.
    const int32_t quarters = quartersBetween(seen.facing, *wanted);
    hands.tap(quarters == 3 ? Key::Right : Key::Left);
    turnWait = static_cast<int32_t>(ReactionPasses) + LongestTurnWait;
}

void Newcomer::keepAccount(Ordeal& ordeal) {
    const auto whereNow = [](const Entity& caller) {
        return Ordeal::Summons{0, Game::currentScreen, friar().position(), caller.position(),
                               novice().position()};
    };
    if (Cellarer::outOfSightCounter == 1 && guideLostSight != 1)
        pendingGuide = whereNow(character(Who::Cellarer));
    if (Abbot::outOfSightCounter == 1 && abbotLostSight != 1) pendingAbbot = whereNow(character(Who::Abbot));
    guideLostSight = Cellarer::outOfSightCounter;
    abbotLostSight = Abbot::outOfSightCounter;

    const bool starts =
        Dialogue::phraseShowing && (!phraseWasShowing || Dialogue::currentPhrase != lastPhrase);
    if (starts && Dialogue::currentPhrase == numberOf(Phrase::AbbotIsWaiting)) {
        ordeal.calls.push_back(pendingGuide);
        ordeal.calls.back().phrase = Dialogue::currentPhrase;
    } else if (starts && Dialogue::currentPhrase == numberOf(Phrase::ComeHere)) {
        ordeal.calls.push_back(pendingAbbot);
        ordeal.calls.back().phrase = Dialogue::currentPhrase;
    }
    ordeal.summonses = static_cast<int32_t>(ordeal.calls.size());
    phraseWasShowing = Dialogue::phraseShowing;
    lastPhrase = Dialogue::currentPhrase;

    if (Game::obedience < obedienceBefore) {
        ++ordeal.fines;
        ordeal.fined.push_back(whereNow(character(Who::Abbot)));
        ordeal.fined.back().phrase = Dialogue::currentPhrase;
    }
    obedienceBefore = Game::obedience;
    ordeal.sentAway = Abbot::isInExpulsionState() || Game::gameOver;
}

namespace {

/// On the first morning the herbalist tends the garden, in his first state, until the friar comes near.
bool herbalistHasNoticedHim() {
    constexpr int32_t Gardening = 0;
    return character(Who::Herbalist).state != Gardening;
}

}  // namespace

Ordeal Newcomer::playOutTheDay(Player& friend_) {
    Ordeal ordeal;
    friend_.onStep = [&] { keepAccount(ordeal); };
    const auto errands = [&](Player& his) {
        switch (Clock::hour) {
        case Hour::Terce:
            // A friend walks him back to the garden by the gate, until he sees the herbalist; the rest is
            // his. Where he loses the herbalist before he has been noticed, the friend shows him on until the
            // herbalist has seen him, for the hour lasts until the tour is over.
            his.meet(Who::Herbalist, [] { return Glance::now(Who::Herbalist).guide.has_value(); });
            while (!goAfter(
                Who::Herbalist, Closeness::UpTo, [] { return false; }, ordeal)) {
                lostGuide(ordeal);
                if (herbalistHasNoticedHim()) return;
                his.meet(Who::Herbalist, herbalistHasNoticedHim);
            }
            return;
        case Hour::Sext:
            if (!goAfter(
                    Who::Novice, Closeness::Trailing, [] { return Game::showsScreen(Screen::Refectory); },
                    ordeal)) {
                lostGuide(ordeal);
            }
            // "From the golden arrow beside the abbot, walk up to the table": a friend takes him to the
            // arrow.
            his.goTo(MarkAtTable);
            standOnMark(MarkAtTable, true, ordeal);
            return;
        case Hour::None:
            // A friend shows him the way up to the scriptorium and then to the glazier's workshop.
            his.meet(Who::Assistant, known(Flag::VisitedScriptorium));
            his.meet(Who::Glazier, known(Flag::VisitedGlazier));
            return;
        case Hour::Vespers:
            if (!goAfter(
                    Who::Novice, Closeness::Trailing, [] { return Game::showsScreen(Screen::Choir); },
                    ordeal)) {
                // A friend shows him on, until he sees the choir.
                lostGuide(ordeal);
                his.standAt(Landmark::Stall, [] { return Game::showsScreen(Screen::Choir); });
            }
            // The mark is drawn in the choir: he makes for it himself and turns the way it points.
            standOnMark(MarkInTheChoir, false, ordeal);
            return;
        case Hour::Compline:
            // A friend walks him to his cell.
            his.standAt(Landmark::InTheCell, never());
            return;
        default: return;
        }
    };
    try {
        while (Player::isPlaying() && Clock::day == 1 && !ordeal.sentAway) friend_.spendHour(errands);
    } catch (const Stranded& stranded) {
        ordeal.stranded = stranded.what();
    }
    friend_.onStep = nullptr;
    hands.releaseAll();
    ordeal.obedience = Game::obedience;
    ordeal.screen = Game::currentScreen;
    ordeal.end = friar().position();
    return ordeal;
}

void Newcomer::startAfresh(Who who) {
    hands.releaseAll();
    guide = who;
    sight.clear();
    lastActedOn.reset();
    lastSeen.reset();
    footsteps.clear();
    retracing = false;
    going.reset();
    toldOfTheCell = false;
    lookingAbout = turnWait = stuckSteps = dodgeSteps = edgeWait = 0;
    stuckAt.reset();
    behindMark = setOff = false;
    barred.fill(false);
    edgeTried.reset();
    heading = turned(friar().orientation, -Game::cameraOrientation);
    hour = Clock::hourOfWeek();
}

bool Newcomer::goAfter(Who who, Closeness near, const std::function<bool()>& done, Ordeal& ordeal) {
    startAfresh(who);
    closeness = near;
    mark.reset();
    int32_t unseen = 0;
    for (int32_t steps = 0;
         steps < LongestErrand && isPlaying() && Clock::hourOfWeek() == hour && !done() && !ordeal.sentAway;
         ++steps) {
        if (sight.size() >= ReactionPasses) decide(sight.front());
        stepTheWorld();
        keepAccount(ordeal);
        unseen = sight.back().guide ? 0 : unseen + 1;
        if (unseen >= Lost) {
            hands.releaseAll();
            return false;
        }
    }
    hands.releaseAll();
    return true;
}

void Newcomer::lostGuide(Ordeal& ordeal) {
    ordeal.lost.push_back(Ordeal::Summons{numberOf(Clock::hour), Game::currentScreen, friar().position(),
                                          character(guide).position(), novice().position()});
}

void Newcomer::standOnMark(const Place& spot, bool walkOn, Ordeal& ordeal) {
    startAfresh(guide);
    mark = spot;
    behindMark = true;
    bool standing = false;
    for (int32_t steps = 0;
         steps < LongestErrand && isPlaying() && Clock::hourOfWeek() == hour && !ordeal.sentAway; ++steps) {
        if (sight.size() >= ReactionPasses && !standing) standing = markStep(sight.front(), spot, walkOn);
        if (standing) hands.releaseAll();
        stepTheWorld();
        keepAccount(ordeal);
    }
    hands.releaseAll();
    mark.reset();
}

bool Newcomer::markStep(const Glance& seen, const Place& spot, bool walkOn) {
    lastActedOn = seen;
    if (!Friar::playerHasControl) {
        hands.releaseAll();
        return false;
    }
    if (edgeWait > 0) return false;
    if (dodgeSteps > 0) {
        // The end of a short step: he lets go and looks where it took him.
        dodgeSteps = 0;
        steer(std::nullopt, seen);
        hands.releaseAll();
        edgeWait = static_cast<int32_t>(ReactionPasses);
        return false;
    }
    if (!seen.self || !seen.mark) {
        steer(std::nullopt, seen);
        return false;
    }
    // The floor to the spot, along the way the mark points and across it.
    const Orientation pointing = turned(spot.orientation, -seen.camera);
    const auto floor = floorBetween(*seen.self, *seen.mark);
    const double runUp = walkOn || behindMark ? 0 : MarkRunUp;
    const double along = floor[pointing] - runUp;
    const double across = floor[turned(pointing, QuarterLeft)];
    const std::array<double, 4> toGo = [&] {
        std::array<double, 4> way{};
        for (int32_t quarter = 0; quarter < 4; ++quarter) {
            const double sign = quarter < 2 ? 1 : -1;
            way[turned(pointing, quarter)] = sign * (quarter % 2 == 0 ? along : across);
        }
        return way;
    }();
    const double left = std::hypot(along, across);

    if (left <= OnTheSpot && (behindMark || walkOn)) {
        if (seen.facing == pointing) {
            if (!walkOn) return true;
            behindMark = true;
        } else {
            // On the spot, but facing the wrong way: the arrow, held for a moment, turns him.
            if (directional) {
                hands.hold(Arrows[pointing]);
                dodgeSteps = 1;
                return false;
            }
            steer(pointing, seen);
            return false;
        }
    }
    if (left <= OnTheSpot && !behindMark) behindMark = true;
    if (walkOn && behindMark) {
        // On towards the table until it stops him. What he sees for a moment after he sets off was before
        // he did, and does not tell him that he is stopped.
        if (!setOff) {
            setOff = true;
            steer(pointing, seen);
            stuckAt.reset();
            stuckSteps = 0;
            edgeWait = static_cast<int32_t>(ReactionPasses);
            return false;
        }
        const bool moved = !stuckAt || stuckAt->x != seen.self->x || stuckAt->y != seen.self->y;
        stuckAt = seen.self;
        stuckSteps = seen.facing == pointing && !moved ? stuckSteps + 1 : 0;
        if (stuckSteps >= StuckLimit) return true;
        steer(pointing, seen);
        return false;
    }
    if (left <= OnTheSpot) return false;

    // A way that has not moved him is barred until he has moved: he goes round by another.
    const bool moved = !stuckAt || stuckAt->x != seen.self->x || stuckAt->y != seen.self->y;
    if (moved) barred.fill(false);
    if (edgeTried) {
        if (!moved) barred[*edgeTried] = true;
        edgeTried.reset();
    }
    stuckAt = seen.self;
    std::array<double, 4> open = toGo;
    for (int32_t direction = 0; direction < 4; ++direction) {
        if (barred[direction]) open[direction] = -std::numeric_limits<double>::infinity();
    }
    if (std::ranges::all_of(barred, [](bool bar) { return bar; })) {
        barred.fill(false);
        open = toGo;
    }
    const Orientation wanted = best(open, going);
    if (left > Edging) {
        stuckSteps = seen.facing == wanted && !moved ? stuckSteps + 1 : 0;
        if (stuckSteps >= StuckLimit) {
            stuckSteps = 0;
            barred[wanted] = true;
        }
        steer(wanted, seen);
        return false;
    }
    // Near it he goes a step at a time.
    steer(wanted, seen);
    if (directional || seen.facing == wanted) dodgeSteps = 1;
    // A touch of the arrow that only turns him is no try of the way.
    if (seen.facing == wanted) edgeTried = wanted;
    return false;
}
