#pragma once

#include "playthrough/bot/player.h"

/// What the present hour asks of the player, from wherever in it the game stands.
void doErrandsOfTheHour(Player& player);

/// Plays hour after hour until `stop` holds at the beginning of one, or the game ends.
void playUntil(Player& player, const Condition& stop);

/// Plays to the end of the game, and on to the intro that follows a solved one.
void playToTheEnd(Player& player);
