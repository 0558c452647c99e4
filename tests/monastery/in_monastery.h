#pragma once

#include <string>
#include <vector>

#include "game/cast/friar.h"
#include "monastery/exploration.h"
#include "support/game_fixture.h"

/// The real map with nobody in it but the friar, who has every pass. No script runs unless a test runs it.
class InMonastery : public InGame {
protected:
    static constexpr Place AtTheGate = Friar::AtTheGate;
    /// Between them, that many looks show every variant of every screen.
    static constexpr int32_t LookCount = 6;

    void SetUp() override;

    /// Gives every screen the variant that it has in that look. In look 0 every gate is open.
    static void showLook(int32_t look);
    /// All that the friar can reach from the gate.
    static Exploration explore() { return Exploration({Stance::at(AtTheGate)}); }

    /// Fails the test, unless there are no faults, and names the first few.
    static void expectNone(const std::vector<std::string>& faults);
};

/// A line of content/world/landmarks.txt that begins with a point.
struct Landmark {
    Position at;
    std::string name;
};

/// The lines that begin with `kind`.
std::vector<Landmark> landmarks(const std::string& kind);

/// "(137, 203, 0) on screen 23".
std::string describe(const Position& point);
std::string nameOf(Who who);
