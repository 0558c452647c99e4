#pragma once

#include <cstdint>
#include <initializer_list>

#include "game/story/flags.h"
#include "game/story/phrases.h"
#include "game/world/entity.h"

/// A place under the number by which a script names it.
struct NumberedPlace {
    template <typename Name>
    constexpr NumberedPlace(Name name, const Place& where) : number(numberOf(name)), place(where) {}

    int32_t number;
    Place place;
};

inline Places makePlaces(std::initializer_list<NumberedPlace> list) {
    Places places(static_cast<int32_t>(list.size()));
    for (const NumberedPlace& entry : list) places.setRow(entry.number, entry.place);
    return places;
}

/// One stop of a round that a character walks over and over.
struct Stop {
    int32_t place;
    int32_t wait;  ///< In steps, counted from his arrival.
};
using Route = Table<Stop>;

/// The steps that the seventeen scripts share. Unless they name someone, they work on `Game::current`.
///
/// A script steers its character by setting his destination; the engine does the walking. Each has a
/// `placeAtStart` for a new game and a `think` that runs in every step.
struct J_pb_d : JObj {
    /// Every monk's first two places.
    enum CommonPlace : int32_t { Church = 0, Refectory = 1 };
    /// For `tryStartTalk`.
    static constexpr bool OnlyWhenArrived = true;
    static constexpr bool Anywhere = false;

    static void classInit() {}

    /// Sends a character who is stuck to a random place for a while; true while that keeps his script
    /// waiting.
    static bool detourStep();
    static void routeStep(const Route& route);
    /// A talk that happens once, on `day`, when the friar comes near; true while it lasts.
    static bool tryStartTalk(Phrase phrase, Flag held, bool onlyWhenArrived, int32_t day);
    /// Stops the character and the friar, turns them to each other, and speaks.
    static void stopAndTalk(Phrase phrase);
    static void removeCharacter(Who who);

    static bool hasArrived();
    static bool characterHasArrived(Who who);
    /// The distance from the refectory's door, where the herbalist's tour is bound.
    static int32_t distanceFromPoint(int32_t x, int32_t y);
};
using Script = J_pb_d;
