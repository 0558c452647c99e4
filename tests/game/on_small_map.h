#pragma once

#include <optional>
#include <ostream>

#include "game/cast/novice.h"
#include "support/game_fixture.h"
#include "support/small_map.h"

inline std::ostream& operator<<(std::ostream& out, const Position& point) {
    return out << '(' << point.x << ", " << point.y << ", " << point.height << ')';
}

/// The friar alone on flat ground. The tests use the square before the church and the orchard south of it,
/// where there is no door and the story has nothing to say.
class OnSmallMap : public InGame {
protected:
    void SetUp() override {
        startPlaying();
        clearStage();
        map.emplace();
    }

    void standAt(const Place& place) {
        map->install();
        put(Who::Friar, place);
        settle();
    }

    /// Lets the friar finish his stride.
    static void settle() { steps(5); }

    static void hold(Key::Code key, int32_t count) {
        press(key);
        steps(count);
        release(key);
        settle();
    }

    /// The girl's script leaves her alone by day, so she goes wherever a test sends her.
    void sendWalker(const Place& from, const Place& to, Passes passes = {}) {
        map->install();
        goal = {to};
        put(Who::Girl, from);
        walker().places = &goal;
        walker().destination = 0;
        walker().reached = Destination::Nowhere;
        walker().doorMask = passes;
    }
    static Entity& walker() { return character(Who::Girl); }
    static bool walkerArrives(int32_t limit = 1500) {
        // Place 0 is also the one that makes the camera follow her; the view must stay where the test put it.
        return runUntil([] { return Game::cameraDelay = 0, walker().hasArrived(); }, limit);
    }

    std::optional<SmallMap> map;
    Places goal;
};
