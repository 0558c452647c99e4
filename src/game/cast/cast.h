#pragma once

#include "game/world/entity.h"

/// Puts a character where, and as, his script has him at the start of a game.
void placeAtStart(Entity& character);

/// Runs a character's script for one step.
void think(Entity& character);
