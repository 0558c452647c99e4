#pragma once

/// Draws the room, all who are in it, the scoreboard and the overlays into the back buffer.
void drawRoomView();
