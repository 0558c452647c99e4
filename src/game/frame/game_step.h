#pragma once

/// One tick of the world, after a new game or a load if one was asked for.
void runGameStep();
