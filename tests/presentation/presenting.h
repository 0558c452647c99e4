#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/cast/friar.h"
#include "presentation/drawing.h"
#include "presentation/screens/pause_menu.h"
#include "support/game_fixture.h"

/// Pixels as 0xRRGGBB, row by row.
using Pixels = std::vector<uint32_t>;

Pixels pixelsOf(const JImage& image, const Rect& area);
bool isBlack(const Pixels& pixels);

// Somewhere to stand in each kind of surroundings.
constexpr Place AtTheGate = Friar::AtTheGate;
constexpr Place InTheCorridor{North, 169, 36, 2};
constexpr Place InTheOssuary{East, 98, 42, 0};
constexpr Place DeepInTheLibrary{West, 36, 108, 24};

/// The game, with what the tests of its screens and overlays have in common.
class Presenting : public InGame {
protected:
    /// With the music loaded, as after the intro, and the friar alone and in the player's hands.
    void startAlone(const std::vector<std::string>& arguments = {});
    /// Rebuilds the view there and then, without letting the story have a step.
    static void visit(const Place& place, int32_t day, Hour hour);

    /// Before the start, and only for this test.
    void replaceResource(const std::string& name, const std::string& contents) const;

    /// Takes that line of the list on show, by the keys. Opens the menu first if need be.
    static void choose(int32_t line);
    static void saveInto(int32_t slot);
    /// The labels of the load screen. Leaves the menu closed.
    static std::vector<std::string> slotsShown();

    /// Of the game's own picture.
    static Pixels shown(const Rect& area = WholePicture) { return pixelsOf(Game::game->backBuffer, area); }
    /// How many frames run until `done` holds; `limit` when it never does.
    static int32_t framesUntil(const std::function<bool()>& done, int32_t limit = 100'000);
};
