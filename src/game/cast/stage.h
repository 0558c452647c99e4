#pragma once

#include <cstdint>

#include "game/cast/friar.h"
#include "game/cast/script.h"
#include "game/engine/game.h"
#include "game/story/clock.h"
#include "game/story/dialogue.h"
#include "game/story/story.h"

// The stage directions in which the scripts are written. `self` is always `Game::current`.

// Entrances and exits.

/// A row of the sprite sheet.
namespace Costume {
enum Row : int32_t {
    Plain = 0,  ///< The herbalist's, and that of those who have frames of their own.
    Abbot = 1,
    Librarian = 2,
    Assistant = 3,
    Inquisitor = 4,
    BlindMonk = 5,
    Cloak = 6,
    Cellarer = 7,
    Quillard = 8,
    Brunolt = 9,
    Villager = 10,
    Soldier = 11,
    ElderFriar = 12,
    Glazier = 14,
    Girl = 15,
};
}  // namespace Costume

/// No screen shows whoever stands here.
constexpr Place OffStage{East, 0, 0, 0};

/// The passes from which each monk's own are reckoned.
constexpr Passes MonksPasses = Passes::upTo(Pass::ChurchEast);

/// How a character begins a game. One who is given no place comes into the story later.
struct Opening {
    Place at = OffStage;
    Costume::Row costume = Costume::Plain;
    Passes passes{};
    Items wanted{};
};

void takeOpeningPlace(Entity& self, Places& places, const Opening& opening);

/// Moves someone at once, without a walk.
void put(Who who, const Place& place);
/// Brings someone into the story, at the beginning of his script.
void enter(Who who, const Place& place);
/// Takes someone out of sight at once. Whether he is still in the story is another matter.
void vanish(Entity& character, Orientation orientation = OffStage.orientation);
/// Walks to the gate and out of the story.
void leaveBy(Entity& self, int32_t gate);

// The daily round.

/// Also keeps him where he is.
bool isAbsent(const Entity& self);
/// False while he is on a detour or out of the story.
bool isFreeToAct(const Entity& self);

/// Whether the villager has called the monks out to the body in the jar.
bool villagerLeadsTheWay();
/// Church, table and bed at their hours; terce and none are each monk's own. On the second morning he goes
/// to stand `byTheJar` instead.
void keepTheRule(Entity& self, int32_t bed, int32_t byTheJar = Script::Church);

/// True once he is there.
bool walkTo(Entity& self, int32_t destination);
void standStill();

// Scenes.

inline bool happened(Flag flag) {
    return Story::isEventFlagSet(flag);
}

/// As soon as nobody speaks, says the phrase and goes on to `nextState`. True in that step.
bool sayNext(Entity& self, Phrase phrase, int32_t nextState);
/// If the friar is near, stops him for a talk and goes on to `nextState`. True in that step.
bool accost(Entity& self, Phrase phrase, int32_t nextState);
/// As soon as nobody speaks, records the scene as played and lets the friar go. True in that step.
bool closeScene(Entity& self, Flag played);

/// The states of a visit, for the scripts that have one.
enum VisitState : int32_t { SettingOut = 0, Expecting = 1, Receiving = 2 };
enum class Visit { Pending, Begun, Over };
/// Walks his round until the friar comes to see him, and talks to him if `ready`. `Begun` and `Over` are
/// each answered once.
Visit receiveVisit(Entity& self, const Route& round, Phrase phrase, Flag played, bool ready = true);

/// The hour's business is done: leaves the player a few moments before the bell.
void endHourSoon();
void playIncidentalMusic();
void fadeMusicOut();

// Discipline.

void fineFriar();

/// How someone who leads the friar calls him back.
struct Summons {
    Phrase call;
    int32_t patience;  ///< In steps.
};

/// Added to the state of a character for as long as his summons shows.
constexpr int32_t Calling = 0x80;

/// Waits for a friar who is out of sight, counting in `waited`; when patience runs out, calls and fines him.
void summon(Entity& self, const Summons& summons, int32_t& waited);
/// True while his summons shows; he makes for the friar meanwhile.
bool isCalling(Entity& self);
