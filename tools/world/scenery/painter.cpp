/*
 * Turns a stage of solids into one sample per pixel. Each solid is drawn into a buffer of
 * surfaces, where the surface with the greatest height along a pixel's view ray wins. Paints and
 * decals then recolour the surfaces that already show, so they must come after all solids. Only
 * when the buffer is complete does a last pass pick the colours, because edges compare a pixel
 * with its neighbours and shadows need the final points. That pass reads the buffer and the shadow
 * index and changes neither.
 */
#include "world/scenery/painter.h"

#include "world/scenery/dusk.h"
#include "world/scenery/texture.h"

namespace world {
namespace {

/// Steep, so that shadows are short and few tiles carry their edges.
constexpr Vec ToSun{-0.125, 0.125, 1};
/// Surfaces this close count as touching.
constexpr double Skin = 0.03;
/// The height of a wall's lowest course.
constexpr int FootHeight = 2;

/// The coat of a bare ground or wall is its creep, and lies between these.
constexpr int DimCoat = -1, PaintCoat = 100, DecalCoat = 101;

// What shows at one pixel so far. The height in `point` doubles as the depth: it starts at -Far,
// so the first solid to reach the pixel wins, and an empty neighbour lies far behind everything.
struct Surface {
    const Solid* solid = nullptr;
    Vec point{0, 0, -Far};
    Vec normal;
    Texel texel;
    /// Left as it is drawn: no light, shadow or edge.
    bool glows = false;
    /// As in a sample.
    bool drawn = false;
    int coat = 0;

    // For normals of length one, this allows a tilt of about 21 degrees from level, takesShadow
    // allows 60, and isUpright about 17 from vertical. A steep roof may be none of the three, and
    // then gets neither a ridge nor a seam in edgeAt.
    bool looksUp() const { return normal.z > 0.93; }
    /// Shadows on walls would be hardly seen, and take hundreds of tiles.
    bool takesShadow() const { return normal.z > 0.5; }
    bool isUpright() const { return std::abs(normal.z) < 0.3; }
};

/// Tops are a shade lighter than faces to the left, and faces to the right a shade darker.
int lightOn(Vec normal) {
    // A top gives 1.1 and so 1, a face towards +y gives 0.42 and so 0, a face towards +x gives
    // -0.9 and so -1. The zero normal of a picture gives 0.
    return std::clamp(nearest(normal.dot({-0.9, 0.42, 1.1})), -2, 1);
}

/// The solids that the sun's rays pass, sorted by the cell in which the rays reach height 0.
class Shadows {
public:
    explicit Shadows(const Stage& stage) : casters_(Side * Side) {
        for (const Solid& solid : stage.solids) {
            if (solid.shape.form == Form::Picture || solid.shape.material->glows) continue;
            const Box& box = solid.shape.box;
            // Moving down a sun ray to height 0 adds an eighth of the height to x and takes an
            // eighth from y. So the low, high-y corner gives the least x and greatest y, and the
            // high, low-y corner the reverse. A box from (8, 8, 0) to (10, 10, 8) gives (8, 10)
            // and (11, 7), and is listed in the 16 cells from 8 to 11 by 7 to 10.
            const Vec first = footOf({box.low.x, box.high.y, box.low.z});
            const Vec last = footOf({box.high.x, box.low.y, std::min(box.high.z, solid.ceiling)});
            Cells{floorOf(first.x), floorOf(last.y), floorOf(last.x) + 1, floorOf(first.y) + 1}.forEach(
                [&](int x, int y) { casters_[indexOf(x, y)].push_back(&solid); });
        }
    }

    // All points of one sun ray share a foot, so whatever blocks the ray is listed in the cell of
    // that foot, and one list is enough. The point is first lifted off its surface by Skin, lest
    // the solid shade itself by rounding.
    bool cover(const Surface& surface) const {
        const Vec point = surface.point + surface.normal * Skin, foot = footOf(point);
        return std::ranges::any_of(
            casters_[indexOf(floorOf(foot.x), floorOf(foot.y))], [&](const Solid* solid) {
                // Solids that end below the point cannot shade it, and this cheap test spares them
                // the exact one.
                return solid->shape.box.high.z > point.z && solid->obstructs(point, ToSun);
            });
    }

private:
    static constexpr unsigned Side = 128;
    static Vec footOf(Vec point) { return point - ToSun * point.z; }
    // Cells 128 apart share a list, which costs time but no correctness, since `obstructs` tests
    // the real geometry. Negative cells wrap properly because 128 divides the range of unsigned:
    // -1 becomes 127.
    static size_t indexOf(unsigned x, unsigned y) { return y % Side * Side + x % Side; }

    std::vector<std::vector<const Solid*>> casters_;
};

class Painter {
public:
    Painter(const Stage& stage, const tools::Palette& palette)
        : stage_(stage),
          palette_(palette),
          dusk_(stage, palette),
          frame_(stage.frame.grown(1)),
          surfaces_(static_cast<size_t>(frame_.right - frame_.left) * (frame_.bottom - frame_.top)) {}

    // Paints and decals are applied in the stage's order, so a later one covers an earlier one.
    // The extra border of the buffer is drawn and painted too, but serves only as neighbours for
    // edgeAt and is left out of the result.
    Painting paint() {
        for (const Solid& solid : stage_.solids) {
            solid.shape.form == Form::Picture ? drawPicture(solid) : drawSolid(solid);
        }
        for (const Solid& paint : stage_.paints) {
            paint.shape.form == Form::Decal ? applyDecal(paint) : applyPaint(paint);
        }

        const Shadows shadows(stage_);
        const Cells& frame = stage_.frame;
        Painting painting(frame.right - frame.left, frame.bottom - frame.top);
        frame.forEach([&](int x, int y) {
            const Surface& surface = at(x, y);
            if (surface.solid == nullptr) return;
            // A dim pixel takes its colour from Dusk and gets no drawn edge or cast shadow. Its
            // coat is DimCoat whatever lies there.
            const bool dim = isDim(surface);
            const tools::Colour colour = dim ? dimColourAt(x, y) : litColourAt(x, y, shadows);
            painting.set(
                x - frame.left, y - frame.top,
                {surface.solid, surface.point, colour, dim ? DimCoat : surface.coat, dim, surface.drawn});
        });
        return painting;
    }

private:
    // Does not check the range: x and y must lie in frame_. They may be negative, as the frame's
    // own corner is taken off.
    Surface& at(int x, int y) {
        return surfaces_[static_cast<size_t>(y - frame_.top) * (frame_.right - frame_.left) + x -
                         frame_.left];
    }

    tools::Colour litColourAt(int x, int y, const Shadows& shadows) {
        const Surface& surface = at(x, y);
        // The parts add up in steps of the palette. A top with a texel shade of 0 that ends in a
        // ridge and lies in shadow gets 1 + 1 - 1 = 1.
        int shade = surface.texel.shade;
        if (!surface.glows) {
            shade +=
                lightOn(surface.normal) + edgeAt(x, y) - (surface.takesShadow() && shadows.cover(surface));
        }
        return palette_.shifted(surface.texel.colour, shade);
    }

    tools::Colour dimColourAt(int x, int y) {
        const Surface& surface = at(x, y);
        const int light = lightOn(surface.normal);
        const Kind kind = surface.solid->kind;
        // Things and outdoor ground keep their texture in the dusk. Indoor floors, risers and
        // walls lose it, and are coloured by place and light alone.
        if (kind == Kind::Thing || (kind == Kind::Ground && siteBefore(surface).outdoors)) {
            return dusk_.twilit(palette_.shifted(surface.texel.colour, surface.texel.shade + light));
        }
        if (kind == Kind::Ground) return surface.looksUp() ? dusk_.floor(surface.point) : dusk_.riser(light);
        return dusk_.masonry(surface.point, surface.isUpright(), light, x);
    }

    template <typename Visit>
    void forPixels(Cells pixels, Visit visit) {
        pixels.within(frame_).forEach([&](int x, int y) { visit(x, y, at(x, y)); });
    }

    /// Walls and ground are textured from the picture's corner and things from their own, so that a tile
    /// looks the same wherever it is needed.
    void texture(Surface& surface, const Material* material, const Solid& solid) const {
        if (material->top != nullptr && surface.normal.z > 0.6) material = material->top;
        const Vec anchor = solid.kind == Kind::Thing ? solid.shape.box.low : Vec{};
        const Vec point = surface.point - anchor;
        // On faces that are not level, the pattern runs along the screen's pixels sideways and
        // with the height upwards. Skin keeps a point that rounding put just below a course from
        // falling into the one beneath.
        int across = floorOf(pixelX(point) - pixelX({})), up = floorOf(point.z * PixelsPerHeight + Skin);
        const bool onFloor = surface.normal.z > 0.999 && solid.shape.form != Form::Ball;
        if (onFloor) {
            across = floorOf(point.x * PixelsPerCell);
            up = floorOf(point.y * PixelsPerCell);
            // Planks on a thing follow the way it faces. Planks elsewhere must keep their
            // direction in the world, and an odd number of camera turns swaps the two axes.
            const bool turnedRound =
                solid.kind == Kind::Thing ? alongX(solid.shape.facing) : stage_.camera % 2 == 1;
            if (turnedRound && material->pattern == Pattern::Planks) std::swap(across, up);
        } else if (solid.shape.form == Form::Ball || material->pattern == Pattern::Leaves) {
            up = -floorOf(pixelY(point));
        }
        const Texel texel = texelOf(*material, across, up, onFloor);
        // A hole in a pattern laid over something keeps the old texel, coat and glow. On a fresh
        // surface the clear texel is stored, which tells drawSolid to draw nothing.
        if (texel.colour == tools::Clear && surface.texel.colour != tools::Clear) return;
        surface.texel = texel;
        surface.coat = solid.shape.role == Role::Paint ? PaintCoat : material->creep;
        surface.glows = material->glows;
        if (material->glows && material->pattern == Pattern::Drawn) surface.texel.shade = 0;
    }

    // The site in front of a surface. A point on a wall's face lies on the border of two cells,
    // and the step along the normal settles which one is meant.
    Site siteBefore(const Surface& surface) const {
        return stage_.siteAt(surface.point + surface.normal * Skin);
    }

    /// The outer face of a wall that is cut down keeps its light, like the rim of a model.
    bool isDim(const Surface& surface) const {
        if (surface.solid->kind == Kind::Thing) return surface.solid->dim;
        if (siteBefore(surface).lit) return false;
        // Here the site in front is unlit. Ground is then dim, while a wall is dim only if the
        // site just behind its face is unlit as well.
        return surface.solid->kind != Kind::Wall || !stage_.siteAt(surface.point - surface.normal * Skin).lit;
    }

    const Material* materialOf(const Surface& surface) const {
        const Solid& solid = *surface.solid;
        const Material* material = solid.shape.material;
        if (surface.looksUp()) return material;
        if (solid.kind == Kind::Ground) return solid.side;
        // The foot is measured from the floor in front, not from height 0: before a floor at
        // height 4 it reaches up to 6. A wall between two floors can therefore have a different
        // foot on each side.
        const bool isFoot =
            solid.kind == Kind::Wall && surface.point.z < siteBefore(surface).height + FootHeight;
        return isFoot && material->foot != nullptr ? material->foot : material;
    }

    /// Lets snow, grass and earth spill a little over the edges of their cells.
    void creepOver(Surface& surface) const {
        // How far the neighbour spills into a cell, for each quarter cell along the border,
        // repeating every four cells. At 5.5 along the border the index is 22 & 15 = 6, so the
        // reach is 0.15. All reaches are below 1, so only the adjoining cell is ever asked.
        constexpr double Reaches[] = {0.25, 0.4,  0.5,  0.5,  0.4, 0.15, 0.15, 0.3,
                                      0.6,  0.75, 0.75, 0.65, 0.4, 0.3,  0.15, 0.15};
        const Site own = stage_.siteAt(surface.point);
        if (own.ground == nullptr) return;
        for (const Facing side : {North, West, South, East}) {
            const double reach =
                Reaches[floorOf((alongX(side) ? surface.point.y : surface.point.x) * 4) & 15];
            const Site next = stage_.siteAt(surface.point + stepTowards(side) * reach);
            // Only a stronger creep on the same level spills over, so two neighbours never spill
            // into each other. Ground with creep 0 is never overgrown. The first side that
            // qualifies wins.
            if (next.ground == nullptr || next.height != own.height ||
                next.ground->creep <= own.ground->creep || own.ground->creep == 0) {
                continue;
            }
            texture(surface, next.ground, *surface.solid);
            // The edge that faces the camera shows its thickness.
            const bool atEdge =
                stage_.siteAt(surface.point + stepTowards(side) * (reach - 0.15)).ground != next.ground;
            // Must follow `texture`, which replaces the texel and with it the shade.
            surface.texel.shade -= atEdge && (side == North || side == West) ? 2 : 0;
            return;
        }
    }

    // Looks along the ray from the ground under each pixel towards the camera. The last hit is the
    // one that the camera sees, and its distance serves as its height, which is why it can be
    // compared with the height of what is shown.
    void drawSolid(const Solid& solid) {
        const double top = std::min(solid.shape.box.high.z, solid.ceiling);
        forPixels(pixelsOf(solid.shape.box), [&](int x, int y, Surface& shown) {
            // Skips the costly ray where even the solid's top is lower than what shows already.
            if (top < shown.point.z - Skin) return;
            const Vec from = underPixel(x, y);
            const std::optional<Hit> hit = solid.lastHit(from, ToCamera);
            // Of two surfaces in one plane the later shows.
            if (!hit || hit->distance < shown.point.z - 1e-6) return;
            Surface surface{&solid, from + ToCamera * hit->distance, hit->normal, {}};
            // Foot and side materials belong to the solid's own shape. A hit on another shape
            // takes that shape's material.
            texture(surface, hit->surface == &solid.shape ? materialOf(surface) : hit->surface->material,
                    solid);
            if (solid.kind == Kind::Ground && surface.looksUp()) creepOver(surface);
            if (surface.texel.colour != tools::Clear) shown = surface;
        });
    }

    // Stands the drawing upright on its foot, centred, with its bottom row just above the foot's
    // pixel.
    void drawPicture(const Solid& solid) {
        const tools::Picture& drawing = *solid.shape.drawing;
        const Vec foot = solid.shape.box.low;
        const int left = nearest(pixelX(foot)) - drawing.width() / 2,
                  top = nearest(pixelY(foot)) - drawing.height();
        forPixels({left, top, left + drawing.width(), top + drawing.height()},
                  [&](int x, int y, Surface& shown) {
                      const tools::Colour colour = drawing.at(x - left, y - top);
                      const Vec from = underPixel(x, y);
                      // Further up the screen the ground under a pixel has a smaller x + y, so the
                      // height grows from row to row as on an upright board facing the camera. The
                      // half unit below lets the picture win against surfaces slightly in front of
                      // it, such as the ground at its foot.
                      const double height = foot.x + foot.y - from.x - from.y;
                      if (colour == tools::Clear || height + 0.5 < shown.point.z || height > solid.ceiling) {
                          return;
                      }
                      shown = {&solid, from + ToCamera * height, {}, {colour}, true, true};
                  });
    }

    void applyPaint(const Solid& paint) {
        Shape reach = paint.shape;
        // Without this margin, rounding could leave a surface lying exactly in the plane of the
        // box outside it, and the paint would come out speckled.
        reach.box = reach.box.grown(Skin / 2);
        const Material& material = *paint.shape.material;
        forPixels(pixelsOf(reach.box), [&](int, int, Surface& surface) {
            if (surface.solid == nullptr || surface.solid->shape.form == Form::Picture) return;
            if (isDim(surface) || surface.point.z > paint.ceiling || !contains(reach, surface.point)) return;
            // A rug does not colour the legs of the table that stands on it.
            if (surface.solid->kind == Kind::Thing && surface.solid->owner != paint.owner) return;
            if (material.pattern == Pattern::Tint) {
                // A tint only shifts the shade. Colour, coat and glow stay those of the surface
                // beneath.
                surface.texel.shade += material.shades;
            } else {
                texture(surface, &material, paint);
            }
        });
    }

    void applyDecal(const Solid& decal) {
        constexpr double Thickness = 0.6;
        const tools::Picture& drawing = *decal.shape.drawing;
        const Vec foot = decal.shape.box.low, outwards = stepTowards(decal.shape.facing);
        // The longer side of the drawing in units of height. The box is grown by it in all
        // directions, so that the pixels visited take in the whole drawing whichever way it faces.
        const double size = 1.0 * std::max(drawing.width(), drawing.height()) / PixelsPerHeight;
        forPixels(pixelsOf(decal.shape.box.grown(size)), [&](int x, int, Surface& surface) {
            const Vec offset = surface.point - foot;
            // Keeps the decal off faces that look another way, and off those more than 0.6 in
            // front of or behind its plane.
            if (surface.normal.dot(outwards) < 0.5 || std::abs(offset.dot(outwards)) > Thickness) return;
            int column = x - nearest(pixelX(foot)),
                row = drawing.height() - 1 - floorOf(offset.z * PixelsPerHeight);
            if (decal.shape.facing == Up) {
                // Lying flat, the drawing is laid out along the ground instead: rows grow towards
                // its foot direction, columns a quarter turn from it, and the middle comes to lie
                // on the decal's own point.
                column = floorOf(offset.dot(stepTowards(turned(decal.shape.foot, 1))) * PixelsPerCell);
                row =
                    floorOf(offset.dot(stepTowards(decal.shape.foot)) * PixelsPerCell) + drawing.height() / 2;
            }
            const tools::Colour colour = drawing.at(column + drawing.width() / 2, row);
            if (colour == tools::Clear) return;
            surface.texel = {colour, decal.shape.facing == Up ? -1 : 0};
            surface.glows = decal.shape.glows;
            surface.coat = DecalCoat;
            surface.drawn = decal.shape.facing != Up;
            if (surface.glows) surface.texel.shade = 0;
        });
    }

    /// Whether `other`, at the next pixel, is well behind `surface`.
    static bool standsOut(const Surface& surface, const Surface& other) {
        // A solid without hollows never outlines itself. Parts with one owner need twice the gap
        // of strangers, 1.2 instead of 0.6, so that a thing is not cut up by lines between its
        // parts.
        if (other.solid == surface.solid && surface.solid->hollows.empty()) return false;
        const bool oneThing = other.solid != nullptr && surface.solid->kind != Kind::Ground &&
                              other.solid->owner == surface.solid->owner;
        return other.point.z < surface.point.z - (oneThing ? 1.2 : 0.6);
    }

    /// The lines that a pixel artist draws: lit ridges, dark outlines, and a seam where things meet the
    /// ground.
    int edgeAt(int x, int y) {
        // Needs a solid at x, y, and a pixel of buffer on each side. The cases are tried in order
        // and the first that fits decides: ridge and seam go before outlines, so that a step of
        // less than 0.6 gets a line of its own.
        const Surface &here = at(x, y), &above = at(x, y - 1), &below = at(x, y + 1);
        const Surface &left = at(x - 1, y), &right = at(x + 1, y);

        // A colour counts as pale if it can still be told apart when darkened by three steps and
        // by four. Darker ones have no room for the strongest outline.
        const bool isPale =
            palette_.shifted(here.texel.colour, -3) != palette_.shifted(here.texel.colour, -4);
        const auto touches = [&](const Surface& other) {
            return std::abs(other.point.z - here.point.z) < 0.6;
        };
        if (here.looksUp() && below.isUpright() && touches(below) && below.point.z < here.point.z) return 1;
        if (here.isUpright() && below.looksUp() && touches(below)) return -1;
        const bool thin = (standsOut(here, left) && standsOut(here, right)) ||
                          (standsOut(here, above) && standsOut(here, below));
        // A strip one pixel wide has an outline on both sides at once. The full dark line would
        // swallow it, so it is darkened by one step only.
        if (thin) return -1;
        if (standsOut(here, right) || standsOut(here, below)) {
            return isPale && here.solid->kind == Kind::Thing ? -3 : -2;
        }
        if (standsOut(here, left) || standsOut(here, above)) {
            return isPale || here.solid->kind == Kind::Ground ? -2 : -1;
        }
        // The upright ridge of an outer corner, where a face towards +y meets one towards +x that
        // runs back from it. In an inner corner the right-hand face lies at a greater y and stays
        // plain. The result counts as 1 or 0.
        return here.normal.y > 0.99 && right.normal.x > 0.99 && touches(right) &&
               right.point.y < here.point.y;
    }

    const Stage& stage_;
    const tools::Palette& palette_;
    const Dusk dusk_;
    /// A pixel more than the stage's on each side, so that every pixel has neighbours.
    const Cells frame_;
    // Must stay declared after frame_, from which its size is computed.
    std::vector<Surface> surfaces_;
};

}  // namespace

Painting paint(const Stage& stage, const tools::Palette& palette) {
    return Painter(stage, palette).paint();
}

}  // namespace world
