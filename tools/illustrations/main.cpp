// Paints the slides and animations from their layouts.

#include <stdexcept>

#include "illustrations/studio.h"

namespace tools::illustrations {
namespace {

void illustrate(const Arguments& arguments) {
    if (arguments.size() != 4) {
        throw std::runtime_error("usage: illustrate PALETTE LETTERS_DIR RES_DIR LAYOUT");
    }
    const Palette palette(arguments[0]);
    Studio(palette, arguments[1], arguments[2]).run(arguments[3]);
}

}  // namespace
}  // namespace tools::illustrations

int main(int argc, char** argv) {
    return tools::runTool(argc, argv, tools::illustrations::illustrate);
}
