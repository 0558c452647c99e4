#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "game/world/place.h"
#include "world/model/geometry.h"
#include "world/model/material.h"
#include "world/model/story.h"

/// The monastery as content/world/ describes it (see docs/world.md), in world units and absolute heights.
namespace world {

/// A storey is one of the game's floors, and is measured from its base.
constexpr int StoreyHeight = MiddleFloorBase - GroundFloorBase;
constexpr int baseOf(int storey) {
    return storey * StoreyHeight;
}
static_assert(baseOf(0) == GroundFloorBase && baseOf(2) == TopFloorBase);

/// What every statement leaves on what it makes.
struct Placed {
    tools::SourceLine where;
    int storey = 0;
    Condition when;

    bool isIn(int floor, const Story& story) const { return storey == floor && when.holds(story); }
};

/// A level piece of floor. A flight is one of these for each step.
struct Ground : Placed {
    Cells cells;
    int height = 0;
    const Material* material = nullptr;
    const Material* side = nullptr;
    bool isStep = false;
};

struct Wall : Placed {
    Cells cells;
    const Material* material = nullptr;
    std::optional<int> top;
    /// Screens on which it is left whole, or cut down, whatever it hides.
    std::vector<int> keptOn, cutOn;
    /// Set for a wall that runs slantwise across a corner: it fills the half of its cells that a prism would.
    std::optional<Facing> corner;

    bool fills(int x, int y) const {
        if (!corner) return true;
        const Box box = cells.box(0, 1);
        const Vec offset = Vec{x + 0.5, y + 0.5, 0} - box.middle(), outwards = slantOf(*corner);
        return offset.x * outwards.x / box.size().x + offset.y * outwards.y / box.size().y < 1e-6;
    }
};

struct Opening : Placed {
    Cells cells;
    double height = 0;
    bool arched = false;
    /// What lies on its two sides counts as one room.
    bool joinsRooms = false;
};

enum class Form { Box, Cylinder, Cone, Ball, Wedge, Roof, Arch, Log, Prism, Decal, Picture };
enum class Role { Solid, Carve, Paint };

struct Shape {
    Form form = Form::Box;
    Role role = Role::Solid;
    /// For a decal or a picture, just the middle of its foot.
    Box box;
    Facing facing = South;
    const Material* material = nullptr;
    const tools::Picture* drawing = nullptr;
    /// A cylinder's width at the top, as a share of that at the bottom.
    double taper = 1;
    /// The height of an arch's curve; 0 for a round one.
    double rise = 0;
    /// Where the foot of a decal on the floor points.
    Facing foot = South;
    /// A decal that takes neither light nor shadow.
    bool glows = false;
};

/// Cells that a thing takes up.
struct Block {
    Cells cells;
    /// The height of its top; none when it is impassable.
    std::optional<int> top;
    /// The `block` line, or the shape that is `solid`.
    tools::SourceLine where;
};

/// A placed prop with all its parts, or a part that stands alone.
struct Thing : Placed {
    std::string name;
    /// The height of the ground on which it stands.
    double base = 0;
    /// The middle of its footprint.
    Vec spot;
    /// Hangs on a wall, and goes when that wall is cut down.
    bool mounted = false;
    std::vector<int> keptOn, cutOn;
    /// The only screens that show it (all, when empty), and screens that do not.
    std::vector<int> onlyOn, hiddenOn;
    std::vector<Shape> shapes;
    std::vector<Block> blocks;
    std::vector<Vec> lights;
};

/// One of the two positions of a door's leaf. The game draws it, so the scenery only has to cover it.
struct Leaf {
    /// The cell of the hinge, up to the leaf's top.
    Box hinge;
    Facing pointing = East;
    int length = 0;
    bool isOpen = false;
};

struct Model {
    /// Reads every *.world and *.drawings file in and below `folder`. A mistake throws "file:line: why".
    Model(const std::filesystem::path& folder, const tools::Palette& colours);
    Model(const Model&) = delete;

    const tools::Palette& palette;
    std::map<std::string, tools::Picture> drawings;
    std::map<std::string, Material> materials;
    std::vector<Ground> grounds;
    std::vector<Wall> walls;
    std::vector<Opening> openings;
    std::vector<Thing> things;
    /// No model file names them: they are among the landmarks.
    std::vector<Leaf> leaves;
};

}  // namespace world
