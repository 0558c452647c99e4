// Wraps the prose of a parchment, and writes it in the bytes of the book hand.

#include <stdexcept>

#include "text/parchment.h"

int main(int argc, char** argv) {
    using namespace tools;
    return runTool(argc, argv, [](const Arguments& arguments) {
        if (arguments.size() != 4) {
            throw std::runtime_error("usage: make_parchment PALETTE LETTERS PROSE OUTPUT");
        }
        const BookHand hand(arguments[1], Palette(arguments[0]));
        const auto pages = text::layOutParchment(readSource(arguments[2]), hand);
        writeFile(arguments[3], text::encodeParchment(pages, hand));
    });
}
