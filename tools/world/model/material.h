#pragma once

#include "common/picture.h"

namespace world {

enum class Pattern {
    Plain,
    Blocks,
    Rubble,
    Planks,
    Chequer,
    Patches,
    Strands,
    Scales,
    Leaves,
    Ripples,
    Books,
    Drawn,
    Tint
};

/// How a surface is coloured. Lengths are in pixels: 8 to a cell, and 4 to a unit of height.
struct Material {
    Pattern pattern = Pattern::Plain;
    /// The colour of a face in middling light.
    tools::Colour colour = tools::Clear;
    /// A second colour, for odd stones, patches and squares.
    tools::Colour accent = tools::Clear;
    /// The size of a stone, board or patch.
    int length = 16;
    int course = 8;
    /// How many stones in a hundred are odd ones; how much of the ground is patches.
    int odd = 20;
    /// Shades by which joints are darker.
    int joint = 1;
    int seed = 0;
    /// After how many pixels the pattern repeats. Twice the period takes up to four times the tiles.
    int period = 32;
    /// A ground spreads raggedly over level neighbours of a lower creep, unless theirs is 0.
    int creep = 0;
    /// A ground that lies under the sky.
    bool outdoors = false;
    /// By how much a tint lightens what it is painted on.
    int shades = 0;
    /// Takes neither light nor shadow: flames, glass, darkness.
    bool glows = false;
    /// Swaps the pattern's two directions.
    bool crosswise = false;
    /// What faces that look up are made of, when it is something else.
    const Material* top = nullptr;
    /// What the sides of a ground of this material are made of.
    const Material* side = nullptr;
    /// What the lowest course of a wall is made of.
    const Material* foot = nullptr;
    const tools::Picture* drawing = nullptr;
};

}  // namespace world
