#pragma once

#include "game/world/entity.h"

/// The novice's walk at the friar's heels, a step at a time: he keeps up, makes way, or walks on ahead when
/// the player tells him to. He must be `Game::current`.
void followFriar(Entity& self);
