/*
 * Works out the colour and shade of one pixel of a material from its coordinates alone, without
 * drawing or storing a surface. texelOf folds the coordinates into one repeat, packs them into a
 * Swatch and hands that to the function for the material's pattern. Whatever looks random comes
 * from Swatch::chance, a hash, so the same pixel gives the same answer on each call. Patterns hash
 * wrapped positions so that the right edge of a repeat meets the left. Shades are steps relative
 * to the colour, and a bool used as a shade means 0 or 1.
 */
#include "world/scenery/texture.h"

#include "world/model/geometry.h"

namespace world {
namespace {

// The remainder of a negative number is negative in C++, hence the second step: -3 with period 8
// gives -3, then 5. The period must be above 0.
int wrap(int value, int period) {
    return (value % period + period) % period;
}

/// A pixel within one repeat of a pattern.
struct Swatch {
    const Material& material;
    int width, height;
    int x, y;
    bool onFloor;

    /// A number 0..99 that belongs to (a, b) and to one `purpose`.
    int chance(int a, int b, int purpose = 0) const {
        // Purposes 0 to 15 never coincide between two seeds, because each seed moves the sum by
        // 16. The arithmetic is unsigned, so overflow simply wraps.
        uint32_t mix = a * 0x9E3779B1u + b * 0x85EBCA77u + (purpose + 16 * material.seed + 1) * 0xC2B2AE3Du;
        mix = (mix ^ mix >> 15) * 0x2C1B3C6Du;
        mix = (mix ^ mix >> 12) * 0x297A2D39u;
        return static_cast<int>((mix ^ mix >> 15) % 100);
    }

    Texel plain(int shade = 0) const { return {material.colour, shade}; }
    Texel joint() const { return plain(-material.joint); }
    /// The accent, or failing that a darker shade.
    Texel accent(int shade = 0) const {
        return material.accent != tools::Clear ? Texel{material.accent, shade} : plain(shade - 1);
    }
    bool isOdd(int a, int b) const { return chance(a, b, 1) < material.odd; }
    int columns() const { return std::max(1, width / material.length); }
    int rows() const { return std::max(1, height / material.course); }
};

/// Coursed stones with a worn upper edge, pits and the odd crack.
Texel blocks(const Swatch& s) {
    const int length = s.material.length, course = s.material.course;
    const int row = s.y / course, y = s.y % course;
    // Odd rows move by half a stone, and each row by a further -1, 0 or 1 eighth, so that upright
    // joints seldom line up.
    const int along =
        wrap(s.x + row % 2 * length / 2 + (s.chance(row, 0, 2) % 3 - 1) * (length / 8), s.width);
    const int column = along / length;
    int x = along % length, size = length;
    // About a quarter of the longer stones are split into two halves, each with its own joint.
    if (length >= 16 && s.chance(column, row, 3) < 25) {
        size = length / 2;
        x %= size;
    }
    if (x == 0 || y == 0) return s.joint();
    // Halves get numbers of their own. With length 16 and along 27, column is 1 and x 3 in the
    // second half, so stone is 3.
    const int stone = column * 2 + along % length / size;
    // Low courses have no room for wear, and leaving here also keeps the divisor course - 4 below
    // at 2 or more. Without an accent, accent(2) comes out as plain(1), a lighter stone.
    if (course < 6) {
        return s.isOdd(stone, row) ? s.accent(s.material.accent == tools::Clear ? 2 : 0) : s.plain();
    }

    const int look = s.chance(stone, row, 4);
    const bool corner = (x == 1 || x == size - 1) && (y == 1 || y == course - 1);
    if (corner && s.chance(stone + x, row + y, 5) < 45) return s.joint();
    // One number places the whole pit. For size 16, course 8 and look 23, it starts at x 5, y 5
    // and is 3 pixels wide.
    const int pitX = 2 + look % std::max(1, size - 6), pitY = 2 + look / 7 % (course - 4);
    if (look < 55 && y == pitY && x >= pitX && x < pitX + 2 + look % 2) return s.plain(-1);
    if (s.onFloor && s.width > 32 && look > 88 && y < course * 2 / 3 &&
        x == size / 3 + (y + look) / 2 % 2 + y / 3) {
        return s.joint();
    }
    if (s.isOdd(stone, row)) {
        if (s.material.accent != tools::Clear && look % 2 == 0) return s.accent();
        // A light patch that ends in a chequered fringe: for size 16 and course 8 it is solid
        // while x + 2y is below 11 and dithered from 11 to 15.
        if (x + y * 2 < size / 2 + course && (x + y * 2 < size / 2 + 3 || (x + y) % 2 == 0) && !s.onFloor) {
            return s.plain(1);
        }
    }
    const bool litEdge = s.onFloor ? y == 1 : y == course - 1;
    // The lit edge runs over the first 40 to 89 percent of the stone, depending on look.
    return s.plain(litEdge && x < size * (40 + look / 2) / 100);
}

/// The nearest of points scattered one to a stone, and how much further the next nearest is.
struct Pebble {
    int column = 0, row = 0;
    double offsetX = 0, offsetY = 0, margin = 0;
};

Pebble pebbleAt(const Swatch& s) {
    // Sizes are stretched so that whole stones fill the repeat: width 32 and length 7 give 4
    // columns of 8.
    const double length = 1.0 * s.width / s.columns(), course = 1.0 * s.height / s.rows();
    Pebble best;
    double first = 1e9, second = 1e9;
    const int ownColumn = floorOf(s.x / length), ownRow = floorOf(s.y / course);
    // Points lie up to 1.195 stones right of their column's start, so the search goes two columns
    // to the left but only one to the right.
    Cells{ownColumn - 2, ownRow - 1, ownColumn + 2, ownRow + 2}.forEach([&](int i, int j) {
        // The wrapped indices choose the scatter and the bare i and j the position, so a stone cut
        // by the edge of the repeat continues on the other side.
        const int column = wrap(i, s.columns()), row = wrap(j, s.rows());
        const double x = s.x - (i + 0.2 + row % 2 * 0.5 + s.chance(column, row, 2) * 0.005) * length;
        const double y = s.y - (j + 0.25 + s.chance(column, row, 3) * 0.005) * course;
        // Scaled so that stones take the proportions of length to course instead of coming out
        // round.
        const double distance = std::sqrt(x * x * course / length + y * y * length / course);
        // This must come before first changes, since a new nearest point makes the old one second:
        // with 5 and 9, a distance of 3 leaves 3 and 5.
        second = std::min(second, std::max(first, distance));
        if (distance >= first) return;
        first = distance;
        best = {column, row, x / length, y / course, 0};
    });
    best.margin = second - first;
    return best;
}

Texel rubble(const Swatch& s) {
    const Pebble stone = pebbleAt(s);
    // The margin falls to 0 midway between two points, which is where the joint runs.
    if (stone.margin < 1.05) return s.joint();
    const double towardsLight =
        s.onFloor ? -stone.offsetX - stone.offsetY * 0.3 : stone.offsetY - stone.offsetX * 0.5;
    const int shade = towardsLight > 0.2 && s.chance(stone.column, stone.row, 4) < 65;
    return s.isOdd(stone.column, stone.row) && s.material.accent != tools::Clear ? s.accent(shade)
                                                                                 : s.plain(shade);
}

/// Clumps that are lit from the upper left, some of them in the accent: snow, blossom or fruit.
Texel leaves(const Swatch& s) {
    const Pebble clump = pebbleAt(s);
    const double towardsLight = clump.offsetY - clump.offsetX * 0.5;
    if (s.material.accent != tools::Clear && s.isOdd(clump.column, clump.row) && towardsLight > 0) {
        return s.accent();
    }
    return s.plain(towardsLight > 0.2 ? 1 : towardsLight < -0.22 ? -1 : 0);
}

Texel planks(const Swatch& s) {
    const int row = s.y / s.material.course, y = s.y % s.material.course;
    const int along = wrap(s.x + s.chance(row, 0) % 8 * 4, s.width), x = along % s.material.length;
    if (y == 0 || x == 0) return s.joint();
    const int look = s.chance(along / s.material.length, row, 2);
    const int grain = x - look % 20;
    // One streak of grain to a plank, at most 7 pixels long. Look 45 with course 8 puts it at y 4,
    // x 6 to 12, and makes it lighter.
    if (y == 1 + look % std::max(1, s.material.course - 1) && grain > 0 && grain < 8) {
        return s.plain(look < 60 ? 1 : -1);
    }
    return s.isOdd(along / s.material.length, row) && s.material.accent != tools::Clear ? s.accent()
                                                                                        : s.plain();
}

Texel chequer(const Swatch& s) {
    const int column = s.x / s.material.length, row = s.y / s.material.course;
    const int x = s.x % s.material.length, y = s.y % s.material.course;
    // Wear is a dash of three pixels, x 3 to 5, on odd squares only; the joint overrides it.
    const int worn = s.isOdd(column, row) && y == 2 + s.chance(column, row) % 4 && x > 2 && x < 6;
    const int shade = x == 0 || y == 0 ? -s.material.joint : -worn;
    return (column + row) % 2 == 0 ? s.plain(shade) : s.accent(shade);
}

/// Smooth noise 0..99 with so many bumps to a repeat.
double noise(const Swatch& s, int columns, int rows) {
    const double x = 1.0 * s.x * columns / s.width, y = 1.0 * s.y * rows / s.height;
    const int column = floorOf(x), row = floorOf(y);
    const auto along = [&](int j) {
        // The column after the last is column 0 again, as j % rows does for rows, so the noise has
        // no seam. Passing columns as the purpose keeps the coarse and fine noise in patches
        // apart.
        return std::lerp(1.0 * s.chance(column, j % rows, columns),
                         1.0 * s.chance((column + 1) % columns, j % rows, columns), x - column);
    };
    return std::lerp(along(row), along(row + 1), y - row);
}

Texel patches(const Swatch& s) {
    const int bumps = s.columns(), rows = std::max(1, bumps * s.height / s.width);
    const double level = 0.7 * noise(s, bumps, rows) + 0.3 * noise(s, bumps * 3, rows * 3);
    // The greater odd is, the more accent shows. Odd 50 gives an edge of 50: solid accent below
    // 48, dithered up to 51.5.
    const double edge = 22 + s.material.odd * 0.56;
    if (level < edge - 2 || (level < edge + 1.5 && (s.x + s.y) % 2 == 0)) return s.accent();
    const int grit = s.chance(s.x / 2, s.y, 7);
    if (grit == 0 && s.chance(s.x / 2, s.y, 8) < 60) return s.plain(-s.material.joint);
    return s.plain(s.onFloor && level > 72 && (level > 75 || (s.x + s.y) % 2 == 0));
}

/// Short strokes: grass, straw, fur. On a floor the diagonal is upright in the picture.
Texel strands(const Swatch& s) {
    const int lane = s.onFloor ? wrap(s.x - s.y, s.width) : s.x;
    // Each lane is cut into strokes of 2 pixels on a floor or 4 on a wall, shifted by lane so that
    // their ends do not align.
    const int look = s.chance(lane, wrap(s.y + s.chance(lane, 0, 2), s.height) / (s.onFloor ? 2 : 4));
    if (look < s.material.odd / 2) return s.accent();
    return s.plain(look >= 100 - s.material.odd / 2);
}

Texel scales(const Swatch& s) {
    const int row = s.y / s.material.course, y = s.y % s.material.course;
    const int along = wrap(s.x + row % 2 * s.material.length / 2, s.width), x = along % s.material.length;
    // The upright joint is only two pixels high, so the scales of a row run together above it.
    if (y == s.material.course - 1 || (x == 0 && y < 2)) return s.joint();
    if (!s.isOdd(along / s.material.length, row)) return s.plain();
    return s.material.accent != tools::Clear ? s.accent() : s.plain(1);
}

Texel ripples(const Swatch& s) {
    const int line = wrap(s.x + s.y, s.width);
    // Along one diagonal x - y changes by 2 a pixel, so a stroke of 8 is 4 pixels long.
    const int look = s.chance(wrap(s.x - s.y + s.chance(line, 0, 2), s.width) / 8, line);
    return s.plain(look < 7 ? 1 : look > 92 ? -1 : 0);
}

/// Shelves of bound books, whose bindings are the colours of the material's drawing.
Texel books(const Swatch& s) {
    const int shelf = s.y / s.material.course, y = s.y % s.material.course;
    if (s.onFloor || y < 2) return s.plain(s.onFloor || y == 1 ? 1 : 0);
    // Eight pixels hold three books, 3, 3 and 2 wide: x 13 falls in book 4.
    const int book = s.x / 8 * 3 + std::min(2, s.x % 8 / 3), look = s.chance(book, shelf);
    const int top = s.material.course - 2 - look % 3;
    // Above a book, or where one is absent, the dark back of the shelf shows.
    if (y > top || look < s.material.odd / 2) return s.plain(-3);
    // Books and Drawn both dereference the drawing, so such materials must have one.
    const tools::Picture& bindings = *s.material.drawing;
    const int shade = s.x % 8 % 3 == 2 ? -1 : y == top - 1 || y == 3 ? look % 2 * 2 : 0;
    return {bindings.at(s.chance(book, shelf, 2) % bindings.width(), 0), shade};
}

}  // namespace

Texel texelOf(const Material& material, int across, int up, bool onFloor) {
    constexpr int WallPeriod = 32;
    if (material.crosswise) std::swap(across, up);
    const auto whole = [](int period, int unit) { return std::max(1, period / unit) * unit; };
    const bool coursed = material.pattern == Pattern::Books || material.pattern == Pattern::Blocks;
    const int rise = onFloor ? material.period : WallPeriod;
    // Blocks and Books repeat after whole courses, or the wrap would cut one short: 32 with course
    // 5 becomes 30. A course taller than the rise counts once.
    const int height = coursed ? whole(rise, material.course) : rise;
    const Swatch swatch{material,         material.period, height, wrap(across, material.period),
                        wrap(up, height), onFloor};
    switch (material.pattern) {
    case Pattern::Blocks: return blocks(swatch);
    case Pattern::Rubble: return rubble(swatch);
    case Pattern::Planks: return planks(swatch);
    case Pattern::Chequer: return chequer(swatch);
    case Pattern::Patches: return patches(swatch);
    case Pattern::Strands: return strands(swatch);
    case Pattern::Scales: return scales(swatch);
    case Pattern::Leaves: return leaves(swatch);
    case Pattern::Ripples: return ripples(swatch);
    case Pattern::Books: return books(swatch);
    case Pattern::Drawn: {
        const tools::Picture& drawing = *material.drawing;
        // Picture rows count from the top but up from the bottom: up 0 in a drawing 16 high reads
        // row 15. Floors come out one shade darker.
        return {drawing.at(wrap(across, drawing.width()), wrap(-1 - up, drawing.height())), -onFloor};
    }
    default: return swatch.plain();
    }
}

}  // namespace world
