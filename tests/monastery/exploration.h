#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/world/entity.h"
#include "game/world/screen_grid.h"

ScreenGrid::Cell screenOf(const Position& point);
/// The greater of the distances in x and in y.
int32_t cellsBetween(const Position& a, const Position& b);
/// Whether the cells that he covers are as high as his feet.
bool standsOnTheGround(Entity& walker);

/// All that decides where a walker's next step takes him.
struct Stance {
    Position point;
    Orientation facing;
    bool onSlope = false;
    bool turnedOnSlope = false;
    Mask<Door> openDoors{};

    static Stance at(const Place& place) { return {{place.x, place.y, place.height}, place.orientation}; }
    static Stance of(const Entity& walker);

    /// Stands him so, and swings the doors to match.
    void applyTo(Entity& walker) const;
    /// Differs between any two stances.
    uint64_t key() const;
};

/// Every stance into which the player can steer the friar, found by trying the engine's own turn and step in
/// each, while the doors answer him as they do in play.
class Exploration {
public:
    using Filter = std::function<bool(const Stance&)>;

    /// Stances that `goesOn` refuses are listed, but not gone on from. Nor are those off the map.
    explicit Exploration(const std::vector<Stance>& starts, const Filter& goesOn = nullptr);

    /// Nearest first.
    const std::vector<Stance>& stances() const { return found; }
    bool has(const Stance& stance) const { return indexes.contains(stance.key()); }
    /// Whether he can stand there on level ground.
    bool has(const Position& point) const { return levelPoints.contains(Stance{point, East}.key()); }
    bool reachesScreen(int32_t number) const;

    /// The index of a stance found, or `NotFound`.
    size_t indexOf(const Stance& stance) const;
    /// Where a step and a quarter turn to the left take him from the stance of that index: `NotFound` when he
    /// was not gone on from there.
    size_t afterStep(size_t index) const { return moves[index].step; }
    size_t afterLeftTurn(size_t index) const { return moves[index].leftTurn; }
    static constexpr size_t NotFound = SIZE_MAX;

    /// One stance for each point on which he can stand, screen by screen.
    std::vector<Stance> onePerPoint() const;
    /// The stances from which no steps lead back to the first.
    std::vector<Stance> deadEnds() const;

private:
    size_t add(const Stance& stance);

    std::vector<Stance> found;
    std::vector<std::vector<size_t>> predecessors;
    struct Moves {
        size_t step = NotFound;
        size_t leftTurn = NotFound;
    };
    std::vector<Moves> moves;
    std::unordered_map<uint64_t, size_t> indexes;
    std::unordered_set<uint64_t> levelPoints;
};
