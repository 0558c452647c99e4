#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "game/world/entity.h"

/// All about a walker that decides where his next stride takes him.
struct Stance {
    enum Footing : int32_t { Level, AlongSlope, AcrossSlope };

    Position at;
    Orientation facing;
    Footing footing;

    static Stance of(const Entity& walker);
    bool operator==(const Stance&) const = default;
};

/// Where a way may end.
struct Goal {
    /// All that is accepted lies within `reach` cells of this point.
    Position centre;
    int32_t reach;
    std::function<bool(const Stance&)> accepts;

    static Goal at(const Place& place);
    static Goal within(int32_t cells, const Position& centre);
    /// Next to someone who stands there, and not on a ledge above or below him.
    static Goal beside(const Position& other);
    /// Where a walker has an object at his fingertips.
    static Goal before(const Position& object);
};

/// The stances that follow the present one, each a quarter turn or a stride from the last.
using Way = std::deque<Stance>;

/// The greater of the distances in x and in y; very far when the points are on different floors.
int32_t cellsBetween(const Position& a, const Position& b);

/// Whom a way goes round, unless that takes far longer than waiting. Each includes those before. The novice
/// comes last because he is better pushed: whoever tries to go round him is followed step for step.
enum class Avoiding { Standers, Walkers, TheNovice };

/// The friar's quickest way over the heights as they are now, and through the doors that open for him.
std::optional<Way> findFriarsWay(const Goal& goal, Avoiding avoiding);

/// A way on which the novice can be sent ahead while the friar stands at `friarAt`: it stays near the friar's
/// screen, touches nobody and ends with a stride, since the novice cannot be made to turn on the spot.
std::optional<Way> findNovicesWay(const Goal& goal, const Position& friarAt);

/// Whether someone has come to rest on the next stretch of the friar's way.
bool isSomeoneStandingOn(const Way& way);
