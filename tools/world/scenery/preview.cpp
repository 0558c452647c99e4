/*
 * Draws pictures and tables by which people can judge the finished screens. The contact sheet
 * builds each screen in palette colours, with figures, marked spots and a name, and only then
 * turns it into true colours for night, overlay and zoom. The panorama paints whole storeys afresh
 * from the model instead. The report lists costs and hidden figures for each screen, then adds
 * them up over all screens.
 */
#include "world/scenery/preview.h"

#include <iomanip>

#include "game/world/screens.h"

namespace world {
namespace {

using tools::Palette;
using tools::Picture;
using tools::Rgba;

// Draws up to four figures on spots spread evenly through the screen's list, leaving out pixels
// that the scenery covers.
void standFigures(Picture& picture, const Screen& screen, const Palette& palette) {
    constexpr size_t Count = 4;
    std::vector<Vec> spots;
    for (size_t i = 0; i < Count && !screen.spots.empty(); ++i) {
        // Takes the middle of each quarter of the list: of 40 spots, numbers 5, 15, 25 and 35.
        // With fewer than four spots some are taken twice, and the figure is merely drawn over
        // itself.
        spots.push_back(screen.spots[(2 * i + 1) * screen.spots.size() / (2 * Count)]);
    }
    // The spots furthest back come first, so that nearer figures overlap them.
    std::ranges::sort(spots, {}, [](Vec spot) { return spot.x + spot.y; });
    for (const Vec spot : spots) {
        const Figure figure(spot);
        figure.pixels().forEach([&](int x, int y) {
            if (!figure.fills(x, y) || !picture.contains(x, y) || screen.covers(spot, x, y)) return;
            // A pixel with a gap on any of its four sides belongs to the outline. The neighbours
            // are asked of the figure, not the screen, so scenery that cuts a figure off draws no
            // line there.
            const bool inner = figure.fills(x - 1, y) && figure.fills(x + 1, y) && figure.fills(x, y - 1) &&
                               figure.fills(x, y + 1);
            picture.set(x, y, palette.colour(!inner ? "ink.1" : figure.isHead(y) ? "skin.4" : "wool.3"));
        });
    }
}

/// A spot of a screen, counted from the screen's corner as the model files do.
std::pair<int, int> localOf(Vec spot, const View& view) {
    // Undoes the camera's turn first and takes off the margin after, since the margin is counted
    // in unturned coordinates.
    const auto [u, v] =
        Projection::rotate(nearest(spot.x), nearest(spot.y), -ScreenGrid::cameraOf(view.cell));
    return {u - Projection::Margin, v - Projection::Margin};
}

std::string localName(Vec spot, const View& view) {
    const auto [x, y] = localOf(spot, view);
    return std::to_string(x) + "," + std::to_string(y);
}

/// Digits, three pixels by five. Any other sign is a dot.
Picture label(const std::string& text, const Palette& palette) {
    // Each octal digit is one row of three pixels, the top row first, and the leading 0 only marks
    // the number as octal. The pixel at x, y is bit 14 - 3y - x, so 02, which is bit 1, is the
    // middle of the bottom row.
    constexpr int Digits[] = {075557, 026227, 071747, 071717, 055711, 074717, 074757, 071111, 075757, 075717};
    constexpr int FullStop = 02;
    // Each sign takes three pixels and a gap, and one more column closes the frame: three signs
    // make 13 by 7.
    Picture picture(static_cast<int>(text.size()) * 4 + 1, 7, backdropOf(palette));
    int left = 1;
    for (const char sign : text) {
        const int bits = sign >= '0' && sign <= '9' ? Digits[sign - '0'] : FullStop;
        Cells{0, 0, 3, 5}.forEach([&](int x, int y) {
            if (bits >> (14 - y * 3 - x) & 1) picture.set(left + x, 1 + y, palette.colour("linen.6"));
        });
        left += 4;
    }
    return picture;
}

void markSpots(Picture& picture, const Screen& screen, const Palette& palette) {
    constexpr int NamedEvery = 4;
    for (const Vec spot : screen.spots) {
        const int left = nearest(pixelX(spot)) - 1, top = nearest(pixelY(spot));
        picture.fill(left, top, 2, 1, palette.colour("crimson.4"));
        const auto [x, y] = localOf(spot, screen.view);
        // Names only the spots whose coordinates are both multiples of four, as labels at every
        // spot would hide the screen and each other. The label is seven high, so top - 3 centres
        // it on its mark.
        if (x % NamedEvery == 0 && y % NamedEvery == 0) {
            picture.stamp(label(localName(spot, screen.view), palette), left + 2, top - 3);
        }
    }
}

/// Roughly the game's night, with a disc for each halo. The crypts are half as bright, and the middle storey
/// is a fifth darker.
Rgba atNight(Rgba day, const Screen& screen, int x, int y) {
    constexpr double HaloRadius = 12;
    const bool lit = std::ranges::any_of(
        screen.halos, [&](auto halo) { return std::hypot(halo.first - x, halo.second - y) < HaloRadius; });
    // Asks whether the screen is in the list of crypts. The leading :: reaches the Screen outside
    // this namespace.
    const double deep = std::ranges::count(::Screen::Crypt, screen.view.screen) > 0 ? 0.5 : 1;
    const double storey = screen.view.cell.floor == 1 ? 0.8 : 1;
    const auto dim = [&](int value, double tint, int glow) {
        // The glow is added after all darkening, so a halo adds as much in a crypt as elsewhere. A
        // red of 200 becomes 60 in the open and 150 in a halo, and in a crypt 30 and 120.
        return static_cast<uint8_t>(std::min(255.0, value * tint * deep * storey + lit * glow));
    };
    return {dim(day.red, 0.3, 90), dim(day.green, 0.3, 60), dim(day.blue, 0.6, 0), day.alpha};
}

/// A translucent colour over every pixel of the view at which a blocked cell lies, at the height where it
/// blocks.
tools::TranslucentPicture blockedOverlay(const Screen& screen, const std::vector<BlockedCell>& cells) {
    // What is drawn shows through the stipple of walls and things; open floor is painted over.
    constexpr Rgba Tints[] = {{70, 130, 255, 110}, {255, 20, 60, 200}, {255, 235, 0, 190}};
    const View& view = screen.view;
    const int camera = ScreenGrid::cameraOf(view.cell);
    // From the world's cells to the camera's coordinates. The loop over pixels below undoes these
    // steps in reverse order, and the two must be changed together.
    const auto toCamera = [&](double x, double y) {
        return Projection::rotate(x - view.originX() + Projection::Margin,
                                  y - view.originY() + Projection::Margin, camera);
    };
    tools::TranslucentPicture overlay(ViewWidth, ViewHeight, {0, 0, 0, 0});
    for (const BlockedCell& cell : cells) {
        // Starts inside out, so that the first corner joined sets all the bounds.
        Box bounds{{Far, Far, 0}, {-Far, -Far, 0}};
        for (const Vec corner : {Vec{0, 0, 0}, Vec{1, 0, 0}, Vec{0, 1, 0}, Vec{1, 1, 0}}) {
            const auto [u, v] = toCamera(cell.x + corner.x, cell.y + corner.y);
            const Vec point{pixelX({u, v, 0}), pixelY({u, v, cell.height}), 0};
            bounds = bounds.joined({point, point});
        }
        // These bounds are only a rectangle around the cell's outline on the screen. Each pixel in
        // it is traced back to the world at the cell's height, and is coloured only if it comes
        // out in this very cell.
        Cells{floorOf(bounds.low.x), floorOf(bounds.low.y), floorOf(bounds.high.x) + 1,
              floorOf(bounds.high.y) + 1}
            .within({0, 0, ViewWidth, ViewHeight})
            .forEach([&](int x, int y) {
                const Vec point = underPixel(x, y) + ToCamera * cell.height;
                // Back from the camera's coordinates to the world's.
                const auto [u, v] = Projection::rotate(point.x, point.y, -camera);
                if (floorOf(u - Projection::Margin) + view.originX() == cell.x &&
                    floorOf(v - Projection::Margin) + view.originY() == cell.y) {
                    // Bare cells are filled, and others get every second pixel like a chessboard.
                    // Where cells meet on one pixel, the later in the list replaces the earlier.
                    if (cell.blocker == Blocker::Bare || (x + y) % 2 == 0) {
                        overlay.set(x, y, Tints[static_cast<int>(cell.blocker)]);
                    }
                }
            });
    }
    return overlay;
}

// Mixes in whole numbers, rounding down: 200 over 100 at alpha 110 gives 36500 / 255 = 143. Alpha
// 0 leaves the colour beneath exactly as it was, and the result keeps the alpha of what lies
// beneath.
Rgba blended(Rgba under, Rgba over) {
    const auto mix = [&](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>((a * (255 - over.alpha) + b * over.alpha) / 255);
    };
    return {mix(under.red, over.red), mix(under.green, over.green), mix(under.blue, over.blue), under.alpha};
}

void paintStorey(Picture& picture, const Painting& painting, int left, int top) {
    Cells{0, 0, painting.width(), painting.height()}.forEach([&](int x, int y) {
        // Colour zero is not copied, so the backdrop and storeys painted before show through.
        if (const tools::Colour colour = painting.at(x, y).colour) picture.set(left + x, top + y, colour);
    });
}

// Names a prop by the line that placed it: file name without folders, line number and first word.
// A null owner stands for the ground.
std::string nameOf(const Placed* owner) {
    if (owner == nullptr) return "the ground, and the shadows on it";
    const std::filesystem::path file = owner->where.file;
    return file.filename().string() + ":" + std::to_string(owner->where.number) + " " +
           owner->where.words().front();
}

void reportDearest(std::ostream& out, const std::string& title, const std::map<std::string, double>& costs) {
    constexpr size_t Shown = 25;
    std::vector<std::pair<std::string, double>> sorted(costs.begin(), costs.end());
    // Being stable, the sort leaves equal costs in the map's alphabetical order, so that two
    // reports can be compared.
    std::ranges::stable_sort(sorted, std::greater(), &std::pair<std::string, double>::second);
    out << '\n' << title << '\n';
    for (const auto& [name, cost] : std::span(sorted).first(std::min(Shown, sorted.size()))) {
        out << std::setw(7) << nearest(cost) << "  " << name << '\n';
    }
}

double percentWrong(const Occlusion& occlusion) {
    // Without figure pixels the divisor is 1 and the result 0 instead of a division by zero.
    return 100.0 * occlusion.wrongPixels / std::max(1L, occlusion.pixels);
}

}  // namespace

// If style.blocked is not empty, it must hold one list for each screen, in the same order.
tools::TranslucentPicture contactSheet(const std::vector<Screen>& screens, const Palette& palette,
                                       const SheetStyle& style) {
    constexpr int Gap = 4;
    const int count = static_cast<int>(screens.size()), columns = std::min(style.columns, count);
    const int width = ViewWidth * style.zoom + Gap, height = ViewHeight * style.zoom + Gap;
    // Rows are rounded up: ten screens in four columns take three. The gap lies between screens
    // only, hence one is taken off at the end.
    tools::TranslucentPicture sheet(columns * width - Gap, (count + columns - 1) / columns * height - Gap,
                                    {0, 0, 0, 255});
    for (int i = 0; i < count; ++i) {
        const Screen& screen = screens[i];
        Picture picture(ViewWidth, ViewHeight, backdropOf(palette));
        picture.stamp(screen.picture(), 0, 0);
        if (style.figures) standFigures(picture, screen, palette);
        if (style.spots) markSpots(picture, screen, palette);
        // Stamped last, so that no figure or mark hides the name.
        picture.stamp(label(screen.view.name(), palette), 0, 0);
        const tools::TranslucentPicture overlay =
            style.blocked.empty() ? tools::TranslucentPicture{} : blockedOverlay(screen, style.blocked[i]);
        Cells{0, 0, ViewWidth, ViewHeight}.forEach([&](int x, int y) {
            const Rgba day = palette.colours()[picture.at(x, y)];
            // The overlay goes on after the night, which would otherwise darken its tints too.
            const Rgba shown = blended(style.night ? atNight(day, screen, x, y) : day, overlay.at(x, y));
            sheet.fill(i % columns * width + x * style.zoom, i / columns * height + y * style.zoom,
                       style.zoom, style.zoom, shown);
        });
    }
    return sheet;
}

Picture panorama(const Model& model) {
    const Stage grounds(model, 0), scriptorium(model, 1), library(model, 2);
    const Painting below = paint(grounds, model.palette);
    const Painting middle = paint(scriptorium, model.palette), above = paint(library, model.palette);
    // The upper storeys stand side by side and overlap the top of the grounds by about half their
    // height. With heights of 80 and 100 the picture grows by 50. They are painted after the
    // grounds, which they cover.
    const int upperHeight = std::max(middle.height(), above.height()) / 2;
    Picture picture(std::max(below.width(), middle.width() + above.width()), below.height() + upperHeight,
                    backdropOf(model.palette));
    paintStorey(picture, below, (picture.width() - below.width()) / 2, upperHeight);
    paintStorey(picture, middle, 0, 0);
    paintStorey(picture, above, picture.width() - above.width(), 0);
    return picture;
}

// Prints a row for each screen, then the dearest props and the totals. Spending is worked out from
// the same list, so byScreen has the same order as the screens.
void report(std::ostream& out, const std::vector<Screen>& screens, const TileSheet& sheet) {
    constexpr const char* FarWalls[] = {"W N", "S W", "E S", "N E"};
    const Spending spending(screens);
    Occlusion total;
    size_t hidden = 0;
    out << std::fixed << std::setprecision(2)
        << "screen  far walls  tiles  lights  % wrong  wholly hidden at\n";
    for (size_t i = 0; i < screens.size(); ++i) {
        const Screen& screen = screens[i];
        out << std::setw(6) << screen.view.name() << std::setw(11)
            << FarWalls[ScreenGrid::cameraOf(screen.view.cell)] << std::setw(7)
            << nearest(spending.byScreen[i]) << std::setw(8) << screen.halos.size() << std::setw(9)
            << percentWrong(screen.occlusion) << ' ';
        for (const Vec spot : screen.occlusion.hiddenSpots) out << ' ' << localName(spot, screen.view);
        out << '\n';
        // Pixels are summed rather than percentages averaged, so that a screen counts by its
        // figure pixels: 1 wrong of 10 and 1 of 990 make 0.20%, not 5.05%.
        total.pixels += screen.occlusion.pixels;
        total.wrongPixels += screen.occlusion.wrongPixels;
        hidden += screen.occlusion.hiddenSpots.size();
    }
    // The same costs grouped twice. Props whose lines begin with the same word share one sum in
    // byKind, while byLine keeps them apart by file and line number.
    std::map<std::string, double> byLine, byKind;
    for (const auto& [cost, owner] : spending.byOwner) {
        byLine[nameOf(owner)] += cost;
        byKind[owner != nullptr ? owner->where.words().front() : "ground"] += cost;
    }
    reportDearest(out, "Tiles by prop", byKind);
    reportDearest(out, "Tiles by line", byLine);
    out << '\n'
        << sheet.count() << " tiles of " << MostTiles << " (" << sheet.exactCount()
        << " if exact; worst flaw " << sheet.worstFlaw() << "), " << percentWrong(total)
        << "% of figure pixels wrong, " << hidden << " spots wholly hidden\n";
}

}  // namespace world
