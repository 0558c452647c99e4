// Writes the game's font picture and the stroke file of its book hand.

#include <stdexcept>

#include "letters/book_hand.h"

namespace tools {
namespace {

/// One row of cells, in the order of their codes.
Picture fontSheet(const Face& font) {
    constexpr int CellSize = 8;
    constexpr char FirstCell = '-', LastCell = 't';
    Picture sheet((LastCell - FirstCell + 1) * CellSize, CellSize);
    for (char code = FirstCell; code <= LastCell; ++code) {
        const std::string cell(1, code);
        if (font.has(cell)) font.draw(sheet, cell, (code - FirstCell) * CellSize, 0);
    }
    return sheet;
}

void cutLetters(const Arguments& arguments) {
    if (arguments.size() != 3) throw std::runtime_error("usage: cut_letters PALETTE LETTERS_DIR RES_DIR");
    const Palette palette(arguments[0]);
    const std::filesystem::path letters = arguments[1], resources = arguments[2];
    writePng(resources / "fuente.png", fontSheet(Face(letters, "font", palette)), palette);
    writeFile(resources / "letras", BookHand(letters, palette).strokeFile());
}

}  // namespace
}  // namespace tools

int main(int argc, char** argv) {
    return tools::runTool(argc, argv, tools::cutLetters);
}
