/*
 * Builds what one camera sees, in that camera's coordinates: solids, paints, lights, doorways and
 * leaves. A Stage hands itself to a Stagehand, which finds where people can stand, learns which
 * cells are lit as the screen's own surroundings, and then adds ground, walls and things in that
 * order. The standing places come first because a wall or thing that hides someone there is cut
 * down, and walls come before things because a mounted thing is cut where its wall is. The stage
 * of a whole storey leaves out the first two steps, so all of it is lit and nobody is there to be
 * hidden.
 */
#include "world/scenery/stage.h"

#include "world/scenery/figure.h"
#include "world/scenery/surroundings.h"

namespace world {
namespace {

using Projection::Margin;
using ScreenGrid::ScreenSize;

/// How high a wall is built where the plan gives it no top, in world units above the ground beside it. It has
/// nothing to do with the heights file's `MapFormat::WallHeight`, a code that only says nobody stands there.
constexpr int DrawnWallHeight = 14;
/// What is left of a wall, or of a thing, that is cut down.
constexpr int LowCourse = 2;
constexpr int ThingStump = 3;
/// How far the ground's edge shows where the world ends.
constexpr int GroundDepth = 8;
/// Nothing further than this from a screen's block reaches into its view.
constexpr int Reach = 24;
using MapFormat::HighestStandingCell;
// As long as no list of screens holds -1, a thing with an `onlyOn` list stays away from such a
// stage, and `hiddenOn`, `cutOn` and `keptOn` have no effect.
constexpr int NoScreen = -1;

bool names(const std::vector<int>& screens, int screen) {
    return std::ranges::count(screens, screen) > 0;
}

// Each side is held at 0 by itself. Otherwise two boxes that are apart on both axes would multiply
// two negative lengths into a positive area.
double sharedArea(const Box& a, const Box& b) {
    return std::max(0.0, std::min(a.high.x, b.high.x) - std::max(a.low.x, b.low.x)) *
           std::max(0.0, std::min(a.high.y, b.high.y) - std::max(a.low.y, b.low.y));
}

// `parts` must not be empty. Those that carve or paint widen the bounds like the rest.
Box boundsOf(const std::vector<Solid>& parts) {
    Box bounds = parts.front().shape.box;
    for (const Solid& part : parts) bounds = bounds.joined(part.shape.box);
    return bounds;
}

// Looks from the point towards the camera. Paint, carvings and pictures do not block the sight.
bool hides(const std::vector<Solid>& parts, Vec point) {
    return std::ranges::any_of(parts, [&](const Solid& part) {
        return part.shape.role == Role::Solid && part.shape.form != Form::Picture &&
               part.obstructs(point, ToCamera);
    });
}

/// Whether nothing worth the name shows of someone who stands at `spot` behind `parts`.
bool hidesFigure(const std::vector<Solid>& parts, Vec spot) {
    // A grid of pixels a little inside his picture.
    constexpr int Stride = 3, FirstRow = 2, FirstColumn = 1;
    const Figure figure(spot);
    const Cells pixels = figure.pixels();
    for (int y = pixels.top + FirstRow; y < pixels.bottom; y += Stride) {
        for (int x = pixels.left + FirstColumn; x < pixels.right; x += Stride) {
            // Slides the point along the pixel's line of sight until its x + y equals that of the
            // spot, which puts it at the figure's depth. ToCamera adds 1 to x + y per step, so
            // with sums of 10 below and 16 at the spot it moves 6 steps: 3 in x, 3 in y and 6 up.
            const Vec below = underPixel(x, y);
            if (figure.fills(x, y) &&
                !hides(parts, below + ToCamera * (spot.x + spot.y - below.x - below.y))) {
                return false;
            }
        }
    }
    return true;
}

class Stagehand {
public:
    Stagehand(const Model& model, const View& view, Cells area, Stage& stage)
        : model_(model),
          view_(view),
          terrain_(model, view.cell.floor, view.story),
          area_(area),
          stage_(stage) {}

    // A spot is a corner where four cells meet. All four must be open floor and differ by at most
    // 1 in height, and the feet rest on the highest: 3, 3, 4, 4 gives a spot at 4, while 3, 3, 3,
    // 5 gives none. One cell that is not open raises `high` to Impassable, which rules the corner
    // out.
    void findSpots() {
        area_.forEach([&](int x, int y) {
            int low = Impassable, high = 0;
            Cells{x - 1, y - 1, x + 1, y + 1}.forEach([&](int cellX, int cellY) {
                const Terrain::Cell cell = terrain_.at(cellX, cellY);
                low = std::min(low, cell.height);
                high = std::max(high, cell.isOpenFloor() ? cell.height : Impassable);
            });
            if (high > HighestStandingCell || high - low > 1) return;
            const bool own = x / ScreenSize == view_.cell.column && y / ScreenSize == view_.cell.row;
            (own ? stage_.ownSpots : stage_.otherSpots)
                .push_back(place(Vec{1.0 * x, 1.0 * y, 1.0 * high + base()}));
        });
    }

    /// Leaves in the dark whatever walls part from the screen's own floor.
    void dimOtherRooms(Cells block) { surroundings_.emplace(terrain_, block, area_); }

    // The order matters. Things look up the cut of the walls they hang on, and what they carve out
    // of walls and ground is known only when all of them have been added, so those hollows are
    // handed out at the end.
    void build() {
        stage_.site = {area_.right - area_.left + 2 * Site::Border,
                       area_.bottom - area_.top + 2 * Site::Border};
        area_.forEach([&](int x, int y) { addGround(x, y); });
        for (const Wall& wall : model_.walls) {
            if (isHere(wall, wall.cells.box(0, 1))) addWall(wall);
        }
        stage_.solids.insert(stage_.solids.end(), walls_.begin(), walls_.end());
        for (const Opening& opening : model_.openings) addDoorway(opening);
        // Ground and walls fill the list up to here. A count stays good while the list grows, and
        // it keeps the hollows in `hollows_` away from the things that follow.
        const size_t built = stage_.solids.size();
        for (const Thing& thing : model_.things) addThing(thing);
        for (const Leaf& leaf : model_.leaves) addLeaf(leaf);
        for (Solid& solid : std::span(stage_.solids).first(built)) {
            for (const Shape& hollow : hollows_) {
                if (hollow.box.overlaps(solid.shape.box)) solid.hollows.push_back(hollow);
            }
        }
    }

private:
    int base() const { return baseOf(view_.cell.floor); }

    // Without surroundings everything is lit.
    bool isLit(int x, int y) const { return !surroundings_ || surroundings_->isLit(x, y); }

    // The lists are asked in order of rank: `hiddenOn` beats all others, an `onlyOn` list decides
    // alone whether or not the spot is lit, and `keptOn` matters only for a thing in the dark.
    bool shows(const Thing& thing) const {
        if (!thing.isIn(view_.cell.floor, view_.story) || names(thing.hiddenOn, view_.screen)) return false;
        if (!thing.onlyOn.empty()) return names(thing.onlyOn, view_.screen);
        return isLit(floorOf(thing.spot.x), floorOf(thing.spot.y)) || names(thing.keptOn, view_.screen);
    }

    // An unlit cell implies that there are surroundings, so the pointer may be followed after the
    // first test. Of the things that pass `shows`, one in the dark without an `onlyOn` list is
    // here only through `keptOn`.
    bool standsInOtherRoom(const Thing& thing) const {
        const int x = floorOf(thing.spot.x), y = floorOf(thing.spot.y);
        return !isLit(x, y) && !surroundings_->isOutdoors(x, y) && terrain_.at(x, y).wall == nullptr &&
               thing.onlyOn.empty() && !thing.blocks.empty();
    }

    // Height plays no part, since the area is taken as endlessly high and deep.
    bool isHere(const Placed& placed, const Box& box) const {
        return placed.isIn(view_.cell.floor, view_.story) && box.overlaps(area_.box(-Far, Far));
    }

    // Moves the view's origin to Margin on both axes before turning, and counts height from the
    // storey's base.
    Vec place(Vec point) const {
        const auto [u, v] = Projection::rotate(point.x - view_.originX() + Margin,
                                               point.y - view_.originY() + Margin, stage_.camera);
        return {u, v, point.z - base()};
    }

    Shape place(Shape shape) const {
        // After a turn the low corner may no longer be the low one, so the box is made anew from
        // both.
        shape.box = Box::between(place(shape.box.low), place(shape.box.high));
        shape.facing = turned(shape.facing, -stage_.camera);
        shape.foot = turned(shape.foot, -stage_.camera);
        return shape;
    }

    void addGround(int x, int y) {
        const Ground* ground = terrain_.at(x, y).ground;
        const Cells cell{x, y, x + 1, y + 1};
        const Vec middle = place(cell.box(0, 1).middle());
        // Done for cells without ground too, before the return below, so that the whole area has
        // its sites. lightMasonry later changes some of them.
        stage_.setSite(middle, {ground != nullptr ? ground->material : nullptr,
                                ground != nullptr ? ground->height - base() : 0, isLit(x, y),
                                surroundings_ && surroundings_->isOutdoors(x, y)});
        if (ground == nullptr) return;
        // Deep enough for a grave to be carved into it.
        constexpr int GraveDepth = 4;
        // The block reaches down at least to its lowest neighbour, so no gap opens at a step. At
        // height 6 with a neighbour at 1 the bottom is 1, not 2. Beside a cell without ground it
        // goes 8 below the base.
        int bottom = ground->height - GraveDepth;
        cell.grown(1).forEach([&](int nextX, int nextY) {
            const Ground* next = terrain_.at(nextX, nextY).ground;
            bottom = std::min(bottom, next != nullptr ? next->height : base() - GroundDepth);
        });
        const Shape shape{.box = cell.box(bottom, ground->height), .material = ground->material};
        stage_.solids.push_back({place(shape), Kind::Ground, nullptr, ground->side});
    }

    /// The lowest and the highest ground in and beside some cells.
    std::pair<int, int> groundAround(Cells cells) const {
        std::vector<int> heights;
        cells.forEach([&](int x, int y) {
            if (const Ground* ground = terrain_.at(x, y).ground) heights.push_back(ground->height);
        });
        if (heights.empty()) return {base(), base()};
        return {std::ranges::min(heights), std::ranges::max(heights)};
    }

    Shape hollowOf(const Opening& opening, const Wall& wall) const {
        // The opening's height counts from the highest ground within it, while the hollow itself
        // starts well below the floor so that no sill is left standing. Its direction follows from
        // the longer side of the wall, not of the opening.
        const int sill = groundAround(opening.cells).second;
        const Box run = wall.cells.box(0, 1);
        return place(Shape{.form = opening.arched ? Form::Arch : Form::Box,
                           .box = opening.cells.box(base() - GroundDepth, sill + opening.height),
                           .facing = run.size().x > run.size().y ? South : East,
                           .material = wall.material});
    }

    /// The walls of the upper storeys reach down to the ground.
    Solid solidOf(const Wall& wall, Cells cells, int top) const {
        // With a base of 16 the wall starts at 0, and with a base of 0 at -8. The shape stays in
        // the model's coordinates because the openings are compared with it below; only the solid
        // and its hollows are placed.
        const Shape shape{.form = wall.corner ? Form::Prism : Form::Box,
                          .box = cells.box(std::min(base() - GroundDepth, 0), top),
                          .facing = wall.corner.value_or(South),
                          .material = wall.material};
        Solid solid{place(shape), Kind::Wall, &wall};
        for (const Opening& opening : model_.openings) {
            if (opening.isIn(view_.cell.floor, view_.story) &&
                opening.cells.box(-Far, Far).overlaps(shape.box)) {
                solid.hollows.push_back(hollowOf(opening, wall));
            }
        }
        return solid;
    }

    void addDoorway(const Opening& opening) {
        const Box box = opening.cells.box(base(), groundAround(opening.cells).second + opening.height);
        if (isHere(opening, box) && isLit(floorOf(box.middle().x), floorOf(box.middle().y))) {
            stage_.doorways.push_back(place(Shape{.box = box}).box);
        }
    }

    /// The stretch of a wall that bounds the screen's own room.
    std::optional<Cells> litPartOf(const Wall& wall) const {
        // Joins all lit cells into one rectangle, so unlit cells between two lit ones are
        // included. Nothing lit gives nothing.
        std::optional<Cells> part;
        wall.cells.forEach([&](int x, int y) {
            const Cells cell{x, y, x + 1, y + 1};
            if (isLit(x, y)) part = part.value_or(cell).joined(cell);
        });
        const Box box = wall.cells.box(0, 1);
        // A slanting wall is taken whole or not at all. A straight one is shortened only along its
        // run: if it covers x 0 to 10 and y 4 to 6 and is lit at x 3 to 7 in its first row, x 3 to
        // 7 with both rows is left.
        if (!part || wall.corner) return part ? std::optional(wall.cells) : std::nullopt;
        // However thick it is, it stays so.
        return box.size().x > box.size().y
                   ? Cells{part->left, wall.cells.top, part->right, wall.cells.bottom}
                   : Cells{wall.cells.left, part->top, wall.cells.right, part->bottom};
    }

    /// The corner behind a slanting wall does not touch the room, but belongs to it.
    void lightMasonry(Cells cells) {
        cells.forEach([&](int x, int y) {
            if (terrain_.at(x, y).wall == nullptr) return;
            const Vec middle = place(Vec{x + 0.5, y + 0.5, 0});
            // Reads the site first so that only its light changes. Its material and height come
            // from addGround, which has to run before this.
            Site site = stage_.siteAt(middle);
            site.lit = true;
            stage_.setSite(middle, site);
        });
    }

    /// The walls of other rooms are always low.
    void addWall(const Wall& wall) {
        const int ground = groundAround(wall.cells.grown(1)).second;
        const int top = wall.top.value_or(ground + DrawnWallHeight);
        // The low course is built over the full length in any case. The lit part may then be added
        // a second time at full height, standing over it, unless the screen's list cuts it or it
        // would hide the floor. A wall on the `keptOn` list rises whole even if it hides someone,
        // but `cutOn` still beats that.
        Solid low = solidOf(wall, wall.cells, top);
        low.ceiling = lowCourseOf(wall, ground);
        walls_.push_back(low);
        const bool kept = names(wall.keptOn, view_.screen);
        const std::optional<Cells> part = kept ? wall.cells : litPartOf(wall);
        if (part && wall.corner) lightMasonry(wall.cells.grown(1));
        if (part && !names(wall.cutOn, view_.screen)) {
            Solid high = solidOf(wall, *part, top);
            if (kept || !hidesFloor(high)) walls_.push_back(std::move(high));
        }
    }

    /// A wall is cut just above the ground beside that part of it which is nearest to the screen.
    double lowCourseOf(const Wall& wall, int highestGround) const {
        // The area is the screen's block grown by Reach, so this leaves the block and 2 cells
        // around it. If the wall does not come that near, the highest ground along all of it
        // serves instead. Ground at 3 over a base of 0 gives a cut at 5.
        const Cells both = area_.grown(2 - Reach).within(wall.cells.grown(1));
        return (both.empty() ? highestGround : groundAround(both).second) + LowCourse - base();
    }

    bool hidesFloor(const Solid& wall) const {
        constexpr int ToleratedFeet = 5;
        // The camera looks from the side of high x and y, so whoever is behind a straight wall has
        // the lower coordinate. For a slanting wall every spot is tried.
        const Box& box = wall.shape.box;
        int hiddenFeet = 0;
        for (const Vec spot : stage_.ownSpots) {
            // Someone in a doorway is not behind the wall.
            const bool behind = box.size().x > box.size().y ? spot.y < box.low.y : spot.x < box.low.x;
            if (!behind && wall.shape.form == Form::Box) continue;
            // One spot hidden at 6 units above the feet is enough. Hidden feet are only counted:
            // five such spots are tolerated, the sixth brings the wall down. Openings already
            // carved into the wall let the sight through.
            if (wall.obstructs(spot + Vec{0, 0, 6}, ToCamera)) return true;
            hiddenFeet += wall.obstructs(spot + Vec{0, 0, 1}, ToCamera);
        }
        return hiddenFeet > ToleratedFeet;
    }

    /// The height at which the wall that most of `box` touches is cut.
    double ceilingOfWallAt(const Box& box) const {
        double most = 0, ceiling = Far;
        for (const Solid& wall : walls_) {
            const double area = sharedArea(wall.shape.box, box.grown(0.3));
            // When two walls share the same area with the box, the higher cut wins. That happens
            // where a wall stands both as its low course and at full height, and whatever hangs
            // there then stays whole. If no wall is touched, the result is Far, which cuts
            // nothing.
            if (area == 0 || area < most - 1e-6 || (area < most + 1e-6 && wall.ceiling < ceiling)) continue;
            most = area;
            ceiling = wall.ceiling;
        }
        return ceiling;
    }

    double ceilingOf(const Thing& thing, const std::vector<Solid>& parts) const {
        // Ceilings are measured from the storey's base, like everything on the stage, while the
        // thing's own base is in the model's heights.
        const double stump = thing.base + ThingStump - base();
        // The first rule that applies wins: kept, then cut, then the wall it is mounted on, and
        // only then whether it hides someone.
        if (names(thing.keptOn, view_.screen)) return Far;
        if (names(thing.cutOn, view_.screen)) return stump;
        const Box bounds = boundsOf(parts);
        if (thing.mounted) return ceilingOfWallAt(bounds);
        // A thing no higher than this above someone's feet hides too little of him to be cut down.
        constexpr int LowestHiding = 7;
        // The cheap comparisons spare most work in hidesFigure. With feet at 0, a thing 7 high is
        // never cut for hiding someone, and one 8 high is tested pixel by pixel.
        const bool hidesSomeone = std::ranges::any_of(stage_.ownSpots, [&](Vec spot) {
            return spot.x < bounds.high.x && spot.y < bounds.high.y &&
                   spot.z + LowestHiding < bounds.high.z && hidesFigure(parts, spot);
        });
        return hidesSomeone ? stump : Far;
    }

    std::vector<Solid> partsOf(const Thing& thing) const {
        std::vector<Solid> parts;
        for (const Shape& written : thing.shapes) {
            const Shape shape = place(written);
            for (Solid& earlier : parts) {
                // A carving cuts only the parts listed before it. One listed later fills the
                // hollow again, so the order of a thing's shapes matters.
                if (shape.role == Role::Carve && shape.box.overlaps(earlier.shape.box)) {
                    earlier.hollows.push_back(shape);
                }
            }
            parts.push_back({shape, Kind::Thing, &thing});
        }
        return parts;
    }

    void addThing(const Thing& thing) {
        if (!shows(thing)) return;
        double ceiling = Far;
        if (std::ranges::any_of(thing.shapes, [&](const Shape& shape) { return isHere(thing, shape.box); })) {
            std::vector<Solid> parts = partsOf(thing);
            ceiling = ceilingOf(thing, parts);
            for (Solid& part : parts) {
                part.ceiling = ceiling;
                part.dim = standsInOtherRoom(thing);
                // A part that starts at or above the cut is gone altogether, and a carving up
                // there is not passed on to the walls and the ground.
                if (part.shape.box.low.z >= ceiling) continue;
                if (part.shape.role == Role::Carve) {
                    hollows_.push_back(part.shape);
                } else {
                    (part.shape.role == Role::Paint ? stage_.paints : stage_.solids)
                        .push_back(std::move(part));
                }
            }
        }
        // Lights are looked at even if none of the thing's shapes reaches the area. The ceiling is
        // still Far then, so only the light's own place counts.
        for (const Vec light : thing.lights) {
            // The halo of a torch on a wall that is cut away still tells the way.
            if (isHere(thing, {light, light}) && (place(light).z < ceiling || thing.mounted)) {
                stage_.lights.push_back({place(light), &thing});
            }
        }
    }

    void addLeaf(const Leaf& leaf) {
        const Box hinge = Box::between(place(leaf.hinge.low), place(leaf.hinge.high));
        // Leaves of all rooms get in, near or far, as long as the hinge's foot is at a height
        // where someone of this storey could stand. Cutting a screen's cells later passes over
        // those whose picture misses the cell.
        if (hinge.low.z >= 0 && hinge.low.z <= HighestStandingCell - 1) {
            stage_.leaves.push_back({hinge, turned(leaf.pointing, -stage_.camera), leaf.length, leaf.isOpen});
        }
    }

    const Model& model_;
    const View& view_;
    const Terrain terrain_;
    const Cells area_;
    Stage& stage_;
    // Empty until dimOtherRooms is called.
    std::optional<Surroundings> surroundings_;
    // Walls as they were before things carved into them; the stage holds copies. They are kept for
    // ceilingOfWallAt.
    std::vector<Solid> walls_;
    /// What things carve out of the walls and the ground.
    std::vector<Shape> hollows_;
};

}  // namespace

Cells pixelsOf(const Box& box) {
    // In the picture x grows with x - y, and y grows with x + y and shrinks with height, so each
    // edge comes from another corner of the box. The right and bottom edges lie one past the last
    // pixel, hence the 1.
    return {floorOf(pixelX({box.low.x, box.high.y, 0})), floorOf(pixelY({box.low.x, box.low.y, box.high.z})),
            floorOf(pixelX({box.high.x, box.low.y, 0})) + 1,
            floorOf(pixelY({box.high.x, box.high.y, box.low.z})) + 1};
}

// Measured along the worse axis, not diagonally: 3 cells past one side and 1 past another gives 3.
// Inside the block and on its edge it is 0.
double distanceFromBlock(Vec point) {
    constexpr double Middle = Projection::Span / 2.0;
    return std::max(0.0, std::max(std::abs(point.x - Middle), std::abs(point.y - Middle)) - ScreenSize / 2.0);
}

Stage::Stage(const Model& model, const View& view) : camera(ScreenGrid::cameraOf(view.cell)) {
    const Cells block{view.originX(), view.originY(), view.originX() + ScreenSize,
                      view.originY() + ScreenSize};
    Stagehand hand(model, view, block.grown(Reach), *this);
    // Spots must be known before build, which asks them what each wall and thing hides. The
    // surroundings must be there too, or other rooms would be built as if lit.
    hand.findSpots();
    hand.dimOtherRooms(block);
    hand.build();
}

Stage::Stage(const Model& model, int storey) {
    const View view{NoScreen, {0, 0, storey}, {}, {}};
    // Without spots hidesFloor finds nobody, so walls rise to their full height, and no thing is
    // cut for standing in front of someone.
    Stagehand(model, view, {0, 0, ScreenGrid::Columns * ScreenSize, ScreenGrid::Rows * ScreenSize}, *this)
        .build();
    if (solids.empty()) return;
    // Starts from a real solid, since joining with an empty frame could stretch it to the origin.
    // The boxes count at full height, even those of solids with a lower ceiling.
    frame = pixelsOf(solids.front().shape.box);
    for (const Solid& solid : solids) {
        frame = frame.joined(pixelsOf(solid.shape.box));
    }
}

}  // namespace world
