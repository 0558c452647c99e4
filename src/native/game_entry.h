#pragma once

#include "native/frame.h"
#include "rt/array.h"
#include "rt/jstring.h"

// The game defines these two. The shell is handed them as a `GameEntry`, so it links without the game.

/// Runs every class initialiser, in their fixed order.
void initStatics();
/// Sets the game up, in fullscreen if `startFullscreen` asks for it, and returns its window, which must
/// outlive the frame loop. `arguments` are those that were no options.
JLib_JFrame& startGame(const JArr<jstring>& arguments);

struct GameEntry {
    void (*initStatics)();
    JLib_JFrame& (*startGame)(const JArr<jstring>& arguments);
};
