#pragma once

/// One tick of the world, after a new game or a load if one was asked for.
void runGameStep();

/// Puts the whole world as it is on the first morning, or as a saved game has it.
void startRequestedGame();
