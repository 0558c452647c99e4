// Draws the dialogue panel's portraits from content/art/faces: a column a speaker, a row a mouth frame.

#include <stdexcept>

#include "common/drawing.h"
#include "common/outline.h"

namespace tools {
namespace {

constexpr int FaceSize = 20;
constexpr int FaceColumns = 15;
constexpr int MouthFrames = 4;

/// Lays the speaking frames of a feature, which `strip` has side by side, over a portrait at rest.
void speak(Picture& sheet, const Picture& strip, int left, int top) {
    const int width = strip.width() / (MouthFrames - 1);
    for (int frame = 1; frame < MouthFrames; ++frame) {
        sheet.stamp(strip.cut((frame - 1) * width, 0, width, strip.height()), left, top + frame * FaceSize);
    }
}

void drawFaces(const Arguments& arguments) {
    if (arguments.size() != 3) throw std::runtime_error("usage: draw_faces PALETTE FOLDER SHEET");
    const Palette palette(arguments[0]);
    const std::filesystem::path folder = arguments[1];
    const Drawings drawings(folder / "portraits.txt", palette);
    Picture sheet(FaceColumns * FaceSize, MouthFrames * FaceSize);
    int left = 0;
    for (const SourceLine& line : readSource(folder / "speakers.txt")) {
        const std::vector<std::string> words = line.words();
        if (words.size() == 4 && words[0] == "speaker") {
            left = line.toInt(words[1]) * FaceSize;
            sheet.fill(left, 0, FaceSize, sheet.height(), palette.colour(words[3], line));
            for (int frame = 0; frame < MouthFrames; ++frame) {
                sheet.stamp(outlined(drawings[words[2]], palette.colour("ink.1")), left, frame * FaceSize);
            }
        } else if (words.size() == 4 && words[0] == "moves") {
            speak(sheet, drawings[words[1]], left + line.toInt(words[2]), line.toInt(words[3]));
        } else {
            line.fail("expected 'speaker NUMBER DRAWING GROUND' or 'moves DRAWING X Y'");
        }
    }
    writePng(arguments[2], sheet, palette);
}

}  // namespace
}  // namespace tools

int main(int argc, char** argv) {
    return tools::runTool(argc, argv, tools::drawFaces);
}
