#include <stdexcept>

#include "world/model/model.h"

int main(int argc, char** argv) {
    return tools::runTool(argc, argv, [](const tools::Arguments& arguments) {
        if (arguments.size() != 1) throw std::runtime_error("usage: bake_scenery CONTENT");
        const std::filesystem::path content = arguments[0];
        const tools::Palette palette(content / "art/palette.txt");
        const world::Model model(content / "world", palette);
    });
}
