// Makes an effect, a voice or an ambient loop from its recipe, or finishes the recording of a tune.

#include <stdexcept>

#include "common/source.h"
#include "sound/recipe.h"
#include "sound/tune.h"

int main(int argc, char** argv) {
    using namespace tools::sound;
    return tools::runTool(argc, argv, [](const tools::Arguments& arguments) {
        if (arguments.size() == 4 && arguments[0] == "recipe") {
            writeWav(arguments[3], makeRecipe(arguments[1], std::stoi(arguments[2])));
        } else if (arguments.size() == 5 && arguments[0] == "tune") {
            writeWav(arguments[4], makeTune(arguments[1], arguments[2], arguments[3]));
        } else {
            throw std::runtime_error(
                "usage: make_sound recipe RECIPE TAKE OUT.wav\n"
                "       make_sound tune SCORE.abc TUNE.mid DRY.raw OUT.wav");
        }
    });
}
