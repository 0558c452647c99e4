/*
 * Draws the storeys in two styles, both from a Terrain with the story's states at 0. inkPlans has
 * an Inker colour each storey pixel by pixel and lay the shut doors over it, then sets the plans
 * side by side. surveyorsPlan paints one storey in large cells and marks the screen borders, the
 * points reached from the start and the landmarks.
 */
#include "world/plan/floor_plans.h"

#include "world/plan/layout.h"

namespace world {
namespace {

using ScreenGrid::ScreenSize;
using tools::Colour;
using tools::Picture;

/// The map screen finds each storey's plan this far from the last.
constexpr int PlanWidth = 256;
/// More shades than any ramp has.
constexpr int ToLightest = 16;

/// Draws one storey. The upper ones are shown at twice the size, and a row of screens higher.
class Inker {
public:
    Inker(const Model& model, int storey)
        : palette_(model.palette), terrain_(model, storey), storey_(storey), scale_(storey == 0 ? 1 : 2) {}

    Picture draw(const Landmarks& landmarks) const {
        Picture plan(WorldWidth * scale_, WorldDepth * scale_);
        Cells{0, 0, plan.width(), plan.height()}.forEach(
            [&](int x, int y) { plan.set(x, y, colourAt(x, y)); });
        for (const auto& [screen, needs] : landmarks.screens) {
            for (const Door& door : needs.doors) drawDoor(plan, door);
        }
        // At scale 2 the cut holds 128 cells across and half the world's depth, from the second
        // row of screens on; what lies outside is not shown.
        return plan.cut(0, storey_ == 0 ? 0 : ScreenSize * scale_, PlanWidth, WorldDepth);
    }

private:
    // At scale 2 pixels 10 and 11 both give cell 5. Callers pass pixels, so a neighbour is one
    // pixel away and edges stay one pixel thin.
    Terrain::Cell cellAt(int x, int y) const { return terrain_.at(x / scale_, y / scale_); }

    void drawDoor(Picture& plan, const Door& door) const {
        if (storeyAt(door.height) != storey_) return;
        for (int along = 0; along < door.length; ++along) {
            // Starts on the hinge's own cell: a length of 2 fills that cell and the next.
            const Point cell = door.towards(door.shut, along);
            plan.fill(cell.x * scale_, cell.y * scale_, scale_, scale_, palette_.colour("crimson.3"));
        }
    }

    Colour colourAt(int x, int y) const {
        const Terrain::Cell cell = cellAt(x, y);
        // The order decides: a wall hides what is under it, and a thing without shapes lets the
        // floor show.
        if (cell.wall != nullptr) return palette_.colour("oak.1");
        if (cell.ground == nullptr) return tools::Clear;
        if (cell.thing != nullptr && !cell.thing->shapes.empty()) return furnitureAt(x, y, *cell.thing);
        if (cell.ground->isStep) {
            return palette_.colour(cell.ground->height % 2 != 0 ? "earth.4" : "plaster.5");
        }
        return washAt(x, y, *cell.ground->material);
    }

    /// Sepia, with a darker line along its lower and right edges.
    Colour furnitureAt(int x, int y, const Thing& thing) const {
        // Things are compared by address, so a line also parts two pieces of the same kind that
        // touch.
        const bool onEdge = cellAt(x + 1, y).thing != &thing || cellAt(x, y + 1).thing != &thing;
        return palette_.colour(onEdge ? "oak.3" : "oak.5");
    }

    /// Snow is left as bare vellum; any other floor gets a thin wash of its own colour, shaded beside walls.
    Colour washAt(int x, int y, const Material& floor) const {
        const Colour wash = palette_.shifted(floor.colour, ToLightest);
        // Snow is known by its lightest shade. Both lookups ask past the end of a ramp and rely on
        // getting its last shade.
        const bool bare = wash == palette_.ramp("snow")[ToLightest];
        // Returns before `bare` is used, so even snow is shaded beside a wall.
        if (cellAt(x - 1, y).wall != nullptr || cellAt(x, y - 1).wall != nullptr) {
            return palette_.colour("plaster.2");
        }
        // A chequer of wash and clear pixels: (4, 2) is coloured, (5, 2) is not.
        return !bare && (x + y) % 2 == 0 ? wash : tools::Clear;
    }

    const tools::Palette& palette_;
    Terrain terrain_;
    int storey_, scale_;
};

Colour surveyedColour(const Terrain::Cell& cell, const tools::Palette& palette) {
    if (cell.wall != nullptr) return palette.colour("ink.3");
    if (cell.ground == nullptr) return palette.colour("ink.0");
    if (cell.thing != nullptr) return palette.colour("oak.3");
    if (cell.ground->isStep) return palette.ramp("gold")[3 + cell.height % 2];
    // Two heights share a shade: 4 and 5 both give shade 5, and 15 gives 10.
    return palette.ramp("slate")[3 + cell.height / 2];
}

}  // namespace

Picture inkPlans(const Model& model, const Landmarks& landmarks) {
    Picture plans(PlanWidth * ScreenGrid::Floors, WorldDepth);
    for (int storey = 0; storey < ScreenGrid::Floors; ++storey) {
        plans.stamp(Inker(model, storey).draw(landmarks), storey * PlanWidth, 0);
    }
    return plans;
}

Picture surveyorsPlan(const Model& model, const std::vector<Area>& areas, const Landmarks& landmarks,
                      int storey) {
    constexpr int Scale = 8;
    const tools::Palette& palette = model.palette;
    const Terrain terrain(model, storey);
    // Holds only what is reached from the start, so floor that is cut off from it gets no dot.
    const Distances reach = Layout(areas, {}).distancesFrom(landmarks.start);
    Picture plan(WorldWidth * Scale, WorldDepth * Scale);
    const auto dot = [&](Point at, int radius, const char* colour) {
        plan.fill(at.x * Scale - radius, at.y * Scale - radius, 2 * radius, 2 * radius,
                  palette.colour(colour));
    };

    Cells{0, 0, WorldWidth, WorldDepth}.forEach([&](int x, int y) {
        plan.fill(x * Scale, y * Scale, Scale, Scale, surveyedColour(terrain.at(x, y), palette));
        if (x % ScreenSize == 0) plan.fill(x * Scale, y * Scale, 1, Scale, palette.colour("azure.4"));
        if (y % ScreenSize == 0) plan.fill(x * Scale, y * Scale, Scale, 1, palette.colour("azure.4"));
        if (reach.to({x, y}, storey)) dot({x, y}, 1, "moss.5");
    });
    for (const auto& [screen, needs] : landmarks.screens) {
        for (const auto* marks : {&needs.stands, &needs.seats, &needs.objects}) {
            for (const Landmark& mark : *marks) {
                if (storeyAt(mark.height) == storey) dot(mark, 3, "crimson.4");
            }
        }
    }
    return plan;
}

}  // namespace world
