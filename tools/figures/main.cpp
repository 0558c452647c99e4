// Draws the sprite sheet and the shadow under a figure from content/art/figures.

#include <stdexcept>

#include "common/drawing.h"
#include "common/outline.h"
#include "figures/cast.h"
#include "figures/leaf.h"

namespace tools::figures {
namespace {

constexpr int SheetWidth = 324;
constexpr int SheetHeight = 860;
constexpr uint8_t ShadowAlpha = 80;

/// Draws the entries of sheet.txt.
class Artist {
public:
    // Loads the cast and both sets of drawings up front, so a bad line in them stops the tool
    // before an entry is drawn.
    Artist(const std::filesystem::path& folder, const Palette& palette)
        : palette_(palette),
          ink_(palette.colour("ink.1")),
          cast_(readCast(folder, palette)),
          objects_(folder / "objects.txt", palette),
          doors_(folder / "doors.txt", palette) {}

    // Makes one entry as a picture and lays it on the sheet at X, Y. Its clear pixels leave
    // earlier entries visible, and what falls beyond the sheet is dropped without an error.
    void draw(const SourceLine& line, Picture& sheet) const {
        const std::vector<std::string> words = line.words();
        if (words.size() < 6) line.fail("expected 'KIND X Y WIDTH HEIGHT NAME...'");
        const int width = line.toInt(words[3]);
        const int height = line.toInt(words[4]);
        Picture entry;
        if (words[0] == "object") {
            // Cutting from -1, -1 moves the drawing one pixel right and down, which leaves room
            // for the outline. WIDTH and HEIGHT have to count that line on both sides: a drawing
            // of 10 by 12 needs 12 by 14.
            entry = outlined(objects_[words[5]].cut(-1, -1, width, height), ink_);
        } else if (words[0] == "door") {
            // For a door the sixth word is the thickness, and the names of its courses follow,
            // from top to bottom.
            entry = door(std::span(words).subspan(6), line.toInt(words[5]), width, height);
        } else if (words[0] == "walk" && cast_.contains(words[5])) {
            entry = walk(cast_.at(words[5]), width, height);
        } else {
            line.fail("expected an object, a door or the walk of a puppet");
        }
        sheet.stamp(entry, line.toInt(words[1]), line.toInt(words[2]));
    }

    TranslucentPicture shadow() const {
        const Picture& shape = objects_["shadow"];
        return rasterOf(shape.width(), shape.height(), [&](int x, int y) {
            Rgba colour = palette_.colours()[shape.at(x, y)];
            colour.alpha = shape.at(x, y) == Clear ? 0 : ShadowAlpha;
            return colour;
        });
    }

private:
    Picture walk(const Puppet& puppet, int width, int height) const {
        Picture row(width, height);
        for (const View view : {Front, Back}) {
            for (int frame = 0; frame < WalkFrames; ++frame) {
                // Outlined frame by frame, so the ink doesn't depend on pixels of the neighbouring
                // frame.
                row.stamp(outlined(pose(puppet, view, frame, height), ink_),
                          (view * WalkFrames + frame) * FrameWidth, 0);
            }
        }
        return row;
    }

    Picture door(std::span<const std::string> courses, int thickness, int width, int height) const {
        Picture face(width - thickness, 0);
        for (const std::string& name : courses) {
            const Picture& course = doors_[name];
            const int top = face.height();
            face = face.cut(0, 0, face.width(), top + course.height());
            // Repeats the course across the face; set() drops the overhang. A course 8 wide on a
            // face 20 wide lands at 0, 8 and 16, and the last one loses 4 columns.
            for (int left = 0; left < face.width(); left += course.width()) face.stamp(course, left, top);
        }
        // The leaf is exactly `width` wide, so its first and last columns are shaved off to make
        // room for the outline: 22 columns become 20, set one pixel in within 22.
        const Picture inside = standLeaf(face, thickness, palette_).cut(1, 0, width - 2, height - 2);
        return outlined(inside.cut(-1, -1, width, height), ink_);
    }

    const Palette& palette_;
    Colour ink_;
    Cast cast_;
    Drawings objects_;
    Drawings doors_;
};

void drawFigures(const Arguments& arguments) {
    if (arguments.size() != 4) throw std::runtime_error("usage: draw_figures PALETTE FOLDER SHEET SHADOW");
    const Palette palette(arguments[0]);
    const std::filesystem::path folder = arguments[1];
    const Artist artist(folder, palette);
    Picture sheet(SheetWidth, SheetHeight);
    for (const SourceLine& line : readSource(folder / "sheet.txt")) artist.draw(line, sheet);
    // Written only after the whole sheet is drawn, so a bad entry leaves both output files
    // untouched.
    writePng(arguments[2], sheet, palette);
    writePng(arguments[3], artist.shadow());
}

}  // namespace
}  // namespace tools::figures

int main(int argc, char** argv) {
    return tools::runTool(argc, argv, tools::figures::drawFigures);
}
