// Checks that the story can be played in the monastery, then bakes what the engine needs to walk it.

#include <iostream>

#include "world/plan/floor_plans.h"
#include "world/plan/map_files.h"
#include "world/plan/survey.h"

namespace {

namespace fs = std::filesystem;
using namespace world;

void bake(const tools::Arguments& arguments) {
    if (arguments.size() != 2 && arguments.size() != 3) {
        throw std::runtime_error("usage: make_ground_plan CONTENT_FOLDER RES_FOLDER [FOLDER_FOR_PLANS]");
    }
    const fs::path content = arguments[0], res = arguments[1];
    const tools::Palette palette(content / "art/palette.txt");
    const Model model(content / "world", palette);
    const Landmarks landmarks(tools::readSource(content / "world/landmarks.txt"));
    const std::vector<Area> areas = allAreas(model);

    // Written before the survey, since they are wanted most when it fails.
    for (int storey = 0; arguments.size() == 3 && storey < ScreenGrid::Floors; ++storey) {
        writePng(fs::path(arguments[2]) / ("storey" + std::to_string(storey) + ".png"),
                 surveyorsPlan(model, areas, landmarks, storey), palette);
    }

    const std::vector<std::string> faults = survey(areas, landmarks);
    for (const std::string& fault : faults) std::cerr << fault << '\n';
    if (!faults.empty()) throw std::runtime_error("the story cannot be played on this ground plan");

    tools::writeFile(res / "mapa/alturas.bin", heightsFile(areas));
    tools::writeFile(res / "mapa/salidas.bin", exitsFile(landmarks));
    writePng(res / "mapas.png", inkPlans(model, landmarks), palette);
}

}  // namespace

int main(int argc, char** argv) {
    return tools::runTool(argc, argv, bake);
}
