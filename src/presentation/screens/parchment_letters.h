#pragma once

#include <cstdint>

#include "rt/graphics.h"

// How the bytes of a parchment's text become letters. The commonest accented letters are written as a plain
// glyph and a mark, and may come as Latin-1 or as two bytes of UTF-8. An apostrophe is a prefix too: it is
// written over the letter that follows it.

/// Whether the byte makes one letter together with the next.
bool isLetterPrefix(int32_t byte);

/// Sets the parchment's ink and marks for a letter, and gives the code of its glyph.
int32_t prepareLetter(int32_t byte);
int32_t prepareLetter(int32_t prefix, int32_t byte);

/// Draws the first of the marks that is set, at the pen.
void drawMark(JGraphics& page);
