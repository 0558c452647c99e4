// Paints the game's pages, panels and overlays from their layouts.

#include <stdexcept>

#include "pages/workshop.h"

namespace tools::pages {
namespace {

void illuminate(const Arguments& arguments) {
    if (arguments.size() < 4) {
        throw std::runtime_error("usage: illuminate PALETTE LETTERS_DIR RES_DIR LAYOUT...");
    }
    const Palette palette(arguments[0]);
    const Face rubric(arguments[1], "rubric", palette);
    Workshop workshop(palette, rubric, arguments[2]);
    for (const std::string& layout : std::span(arguments).subspan(3)) workshop.run(layout);
}

}  // namespace
}  // namespace tools::pages

int main(int argc, char** argv) {
    return tools::runTool(argc, argv, tools::pages::illuminate);
}
