/*
 * A command-line tool that turns the model of the world into tiles, contact sheets, a report or a
 * panorama. run() reads the palette, the model and the landmarks from the content folder, adds the
 * doors' leaves to the model and hands over to one command. The commands turn names into views and
 * views into screens, and a TileSheet then lets those screens share tiles. Misuse and faults in
 * the model are thrown as exceptions.
 */
#include <iostream>
#include <stdexcept>

#include "world/plan/layout.h"
#include "world/scenery/preview.h"

namespace world {
namespace {

constexpr const char* Usage = R"(usage: scenery CONTENT bake RES
       scenery CONTENT sheet OUT.png SCREENS... [zoom=2] [columns=2] [figures] [night] [spots] [blocked] [baked]
       scenery CONTENT report [SCREENS...]
       scenery CONTENT panorama OUT.png
SCREENS are numbers (34, or 34.1 for a story variant), 'all', or the name of a model file, such as 'church'.)";

/// Whether a model file of that name lays ground or stands something in the view's own block.
bool isFurnishedBy(const Model& model, const View& view, const std::string& area) {
    constexpr int Size = ScreenGrid::ScreenSize;
    // The block without a margin of 4 cells on each side, at any height, so that what merely juts
    // in from a neighbouring screen does not count.
    const Box middle =
        Cells{view.originX(), view.originY(), view.originX() + Size, view.originY() + Size}.grown(-4).box(
            -Far, Far);
    const auto isThere = [&](const Placed& placed, const Box& box) {
        return placed.storey == view.cell.floor && box.overlaps(middle) &&
               std::filesystem::path(placed.where.file).stem() == area;
    };
    return std::ranges::any_of(
               model.grounds,
               [&](const Ground& ground) { return isThere(ground, ground.cells.box(0, 1)); }) ||
           std::ranges::any_of(model.things, [&](const Thing& thing) {
               // The first shape stands for the whole thing; a thing without shapes furnishes
               // nothing.
               return !thing.shapes.empty() && isThere(thing, thing.shapes[0].box);
           });
}

std::vector<View> viewsNamed(const Model& model, const tools::Arguments& names) {
    std::vector<View> views;
    for (const std::string& name : names) {
        const size_t before = views.size();
        std::ranges::copy_if(allViews(), std::back_inserter(views), [&](const View& view) {
            return name == "all" || name == view.name() || isFurnishedBy(model, view, name);
        });
        // A name that matches nothing is an error, even if other names match. A view that two
        // names match is listed twice, once for each.
        if (views.size() == before) throw std::runtime_error("no screen or area named " + name);
    }
    return views;
}

/// The cells on which someone can stand, at any moment of the story, and those beside them.
Walked walkedCells(const Model& model, const Landmarks& landmarks) {
    const std::vector<Area> areas = allAreas(model);
    std::set<Story> stories;
    for (const Area& area : areas) stories.insert(area.view().story);
    // Shared, because the returned function may be copied: the copies then use the same rasters,
    // which live as long as the last of them.
    auto walked = std::make_shared<std::vector<tools::Raster<uint8_t>>>(
        ScreenGrid::Floors, tools::Raster<uint8_t>(WorldWidth, WorldDepth));
    for (const Story& story : stories) {
        const Distances reach = Layout(areas, story).distancesFrom(landmarks.start);
        for (int storey = 0; storey < ScreenGrid::Floors; ++storey) {
            Cells{0, 0, WorldWidth, WorldDepth}.forEach([&](int x, int y) {
                if (!reach.to({x, y}, storey)) return;
                // The footprint of 2x2 cells and a ring around it: for each point that can be
                // reached, 4x4 cells are marked. Marks from all stories add up.
                Point{x, y}.footprint().grown(1).forEach(
                    [&](int cellX, int cellY) { (*walked)[storey].set(cellX, cellY, 1); });
            });
        }
    }
    return [walked](int storey, int x, int y) { return (*walked)[storey].at(x, y) != 0; };
}

void bake(const Model& model, const Landmarks& landmarks, const std::filesystem::path& res) {
    // Comes before anything is written, so a model with bare blocks leaves the existing files as
    // they were. All faults are printed before the exception ends the run.
    const std::vector<std::string> faults = bareBlocks(model, walkedCells(model, landmarks));
    for (const std::string& fault : faults) std::cerr << fault << '\n';
    if (!faults.empty()) throw std::runtime_error("what blocks must look as if it did");
    std::vector<Screen> screens = makeScreens(model, allViews());
    // Must come before roomsFile(): making the sheet changes the screens, which then refer to its
    // shared tiles.
    const TileSheet sheet(screens, model.palette);
    tools::writePng(res / "tiles.png", sheet.picture(), model.palette);
    tools::writeFile(res / "mapa/habitaciones.bin", roomsFile(screens));
}

/// The screens of `views` as they are after sharing tiles with all the others.
std::vector<Screen> bakedScreens(const Model& model, const std::vector<View>& views) {
    std::vector<Screen> all = makeScreens(model, allViews()), chosen;
    // Made just for its effect on `all`. It needs every screen, not only the chosen ones, to share
    // tiles as bake() does.
    const TileSheet sheet(all, model.palette);
    for (const View& view : views) {
        // The result is used unchecked, so each view must be one of allViews(), as those from
        // viewsNamed() are.
        chosen.push_back(
            *std::ranges::find(all, view.blocks, [](const Screen& screen) { return screen.view.blocks; }));
    }
    return chosen;
}

int takeCount(tools::Arguments& arguments, const std::string& prefix, int otherwise) {
    const auto found =
        std::ranges::find_if(arguments, [&](const std::string& each) { return each.starts_with(prefix); });
    if (found == arguments.end()) return otherwise;
    // `zoom=3` gives 3, while `zoom=` and `zoom=x` give 0 and so the usage text. The value must be
    // read before erase() makes `found` invalid.
    const int value = std::atoi(found->c_str() + prefix.size());
    if (value < 1) throw std::runtime_error(Usage);
    arguments.erase(found);
    return value;
}

// Works on its own copy of the arguments. Each option is taken out as it is read, and whatever is
// left is treated as a screen's name; a second `zoom=` would therefore end as an unknown screen.
void writeSheet(const Model& model, const std::filesystem::path& path, tools::Arguments arguments) {
    SheetStyle style;
    style.zoom = takeCount(arguments, "zoom=", style.zoom);
    style.columns = takeCount(arguments, "columns=", style.columns);
    style.figures = std::erase(arguments, "figures") > 0;
    style.night = std::erase(arguments, "night") > 0;
    style.spots = std::erase(arguments, "spots") > 0;
    const bool baked = std::erase(arguments, "baked") > 0;
    const bool blocked = std::erase(arguments, "blocked") > 0;
    const std::vector<View> views = viewsNamed(model, arguments);
    if (views.empty()) throw std::runtime_error(Usage);
    for (const View& view : views) {
        if (!blocked) break;
        const Cells block{view.originX(), view.originY(), view.originX() + ScreenGrid::ScreenSize,
                          view.originY() + ScreenGrid::ScreenSize};
        // One entry for each view, in the order of `views`. The cells reach a whole screen beyond
        // the block on each side, so three by three blocks are covered.
        style.blocked.push_back(
            blockedCells(model, view.cell.floor, view.story, block.grown(ScreenGrid::ScreenSize)));
    }
    tools::writePng(path, contactSheet(baked ? bakedScreens(model, views) : makeScreens(model, views),
                                       model.palette, style));
}

void writeReport(const Model& model, const tools::Arguments& names) {
    std::vector<Screen> screens = makeScreens(model, names.empty() ? allViews() : viewsNamed(model, names));
    // Shares tiles among the chosen screens alone, so a report on a few names differs from what
    // they would share in a full bake.
    const TileSheet sheet(screens, model.palette);
    report(std::cout, screens, sheet);
}

std::vector<Leaf> leavesOf(const Landmarks& landmarks) {
    constexpr int TallestLeaf = 11;
    std::vector<Leaf> leaves;
    for (const auto& [screen, needs] : landmarks.screens) {
        for (const Door& door : needs.doors) {
            // Both leaves of a door, shut and open, turn on this one hinge: a single cell wide,
            // and from the door's height up to 11 above it.
            const Box hinge =
                Cells{door.x, door.y, door.x + 1, door.y + 1}.box(door.height, door.height + TallestLeaf);
            leaves.push_back({hinge, door.shut, door.length, false});
            leaves.push_back({hinge, door.open, door.length, true});
        }
    }
    return leaves;
}

void run(const tools::Arguments& arguments) {
    // Guards the reads of the first two arguments below.
    if (arguments.size() < 2) throw std::runtime_error(Usage);
    const std::filesystem::path content = arguments[0];
    const std::string& command = arguments[1];
    const tools::Arguments rest(arguments.begin() + 2, arguments.end());
    const tools::Palette palette(content / "art/palette.txt");
    Model model(content / "world", palette);
    const Landmarks landmarks(tools::readSource(content / "world/landmarks.txt"));
    // Must be set before any command runs: the search for blocked cells takes the hinges of these
    // leaves for wall.
    model.leaves = leavesOf(landmarks);
    // A known command with the wrong number of arguments falls through to the usage text, as an
    // unknown one does.
    if (command == "bake" && rest.size() == 1) {
        bake(model, landmarks, rest[0]);
    } else if (command == "sheet" && !rest.empty()) {
        writeSheet(model, rest[0], {rest.begin() + 1, rest.end()});
    } else if (command == "report") {
        writeReport(model, rest);
    } else if (command == "panorama" && rest.size() == 1) {
        tools::writePng(rest[0], panorama(model), palette);
    } else {
        throw std::runtime_error(Usage);
    }
}

}  // namespace
}  // namespace world

int main(int argc, char** argv) {
    return tools::runTool(argc, argv, world::run);
}
