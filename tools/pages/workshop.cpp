/*
 * Carries out a layout one line at a time against a store of named pictures, where loaded drawings
 * and painted pictures share one set of names. Painting and saving work on the current canvas, a
 * pointer into that store, so a `picture` line or a call to resume has to come first. Store and
 * canvas last as long as the workshop, so a later layout can use what an earlier one defined.
 * Words are taken from the command strictly from left to right.
 */
#include "pages/workshop.h"

#include "common/drawing.h"
#include "common/outline.h"
#include "pages/command.h"

namespace tools::pages {
namespace {

Picture altered(const Picture& source, const std::string& option, const Command& command,
                const Palette& palette) {
    const int width = source.width(), height = source.height();
    if (option == "mirror") {
        return rasterOf(width, height, [&](int x, int y) { return source.at(width - 1 - x, y); });
    }
    if (option == "flip") {
        return rasterOf(width, height, [&](int x, int y) { return source.at(x, height - 1 - y); });
    }
    // Swaps the axes: a 3 by 2 picture becomes 2 by 3, and its pixel (2, 1) lands at (1, 2).
    if (option == "turn") return rasterOf(height, width, [&](int x, int y) { return source.at(y, x); });
    const auto [oldName, newName] = command.sides(option);
    const Ramp from = palette.ramp(oldName, command.line()), to = palette.ramp(newName, command.line());
    // A pixel keeps its place within the ramp. If `from` starts at colour 8 and has 4 shades,
    // colour 10 is shade 2 and becomes to[2], while colour 12 lies outside and stays.
    return rasterOf(width, height, [&](int x, int y) {
        const int shade = source.at(x, y) - from.first;
        return shade >= 0 && shade < from.size ? to[shade] : source.at(x, y);
    });
}

}  // namespace

// The palette and the face are held by reference, so both must outlive the workshop.
Workshop::Workshop(const Palette& palette, const Face& labelFace, std::filesystem::path outputFolder)
    : palette_(palette), labelFace_(labelFace), outputFolder_(std::move(outputFolder)) {}

void Workshop::run(const std::filesystem::path& layout) {
    for (const SourceLine& line : readSource(layout)) {
        Command command(line, palette_);
        carryOut(command);
        // This runs after the command has taken effect, so it stops the run but undoes nothing.
        command.finish();
    }
}

void Workshop::carryOut(Command& command) {
    const std::string verb = command.word();
    if (verb == "drawings") {
        const Drawings drawings(command.file(), palette_);
        for (const auto& [name, drawing] : drawings.all()) define(name, drawing, command);
    } else if (verb == "picture") {
        const std::string name = command.word();
        const Point size = command.point();
        define(name, Picture(size.x, size.y), command);
        // A map does not move its entries when others are added, so the pointer survives later
        // definitions.
        canvas_ = &pictures_[name];
    } else if (verb == "save") {
        save(canvas(command.line()), command);
    } else {
        // The canvas is asked for before the verb is known, so a misspelt command ahead of the
        // first picture is reported as having no picture.
        paint(canvas(command.line()), verb, command);
    }
}

Picture& Workshop::canvas(const SourceLine& where) {
    if (canvas_ == nullptr) where.fail("no picture has been begun");
    return *canvas_;
}

void Workshop::resume(const std::string& name, const Picture& content) {
    canvas_ = &(pictures_[name] = content);
}

void Workshop::paint(Picture& canvas, const std::string& verb, Command& command) {
    if (verb == "stamp") {
        // Words are read into locals first because C++ leaves the order of evaluating arguments
        // open. The corner must be taken before motif, which uses up the rest of the line as
        // options.
        const std::string name = command.word();
        const Point corner = command.point();
        canvas.stamp(motif(name, command), corner.x, corner.y);
    } else if (verb == "tile" || verb == "frame") {
        const std::string name = command.word();
        const Box box = command.box();
        (verb == "tile" ? tile : frame)(canvas, motif(name, command), box);
    } else if (verb == "fill") {
        const Colour colour = command.colour();
        const Box box = command.box();
        canvas.fill(box.left, box.top, box.width, box.height, colour);
    } else if (verb == "polygon" || verb == "curve") {
        const Colour colour = command.colour();
        (verb == "polygon" ? polygon : curve)(canvas, command.rest(&Command::point), colour);
    } else if (verb == "outline") {
        canvas = outlined(canvas, command.colour());
    } else if (verb == "glow") {
        const Box box = command.box();
        glow(canvas, box, command.rest(&Command::colour));
    } else if (verb == "mist" || verb == "vellum") {
        const int seed = command.number();
        (verb == "mist" ? mist : vellum)(canvas, seed, command.rest(&Command::colour));
    } else if (verb == "label") {
        const Colour ink = command.colour();
        const Point anchor = command.point();
        const std::string text = command.word();
        // Centres the word on the anchor: at x = 100, a word 21 wide starts at 90.
        labelFace_.draw(canvas, text, anchor.x - labelFace_.width(text) / 2, anchor.y, ink);
    } else {
        command.line().fail("no command named '" + verb + "'");
    }
}

void Workshop::define(const std::string& name, const Picture& picture, const Command& command) {
    if (!pictures_.emplace(name, picture).second) command.line().fail("a second picture named " + name);
}

Picture Workshop::motif(const std::string& name, Command& options) const {
    if (!pictures_.contains(name)) options.line().fail("no picture named " + name);
    // Working on a copy leaves the stored picture as it was, and lets a canvas be stamped onto
    // itself.
    Picture picture = pictures_.at(name);
    while (!options.atEnd()) picture = altered(picture, options.word(), options, palette_);
    return picture;
}

void Workshop::save(const Picture& canvas, Command& command) const {
    const std::filesystem::path path = outputFolder_ / command.word();
    if (command.atEnd()) return writePng(path, canvas, palette_);
    // Also a copy, so the opacities hold for this one file.
    std::vector<Rgba> colours = palette_.colours();
    for (const std::string& setting : command.rest(&Command::word)) {
        const auto [colour, opacity] = command.sides(setting);
        colours[palette_.colour(colour, command.line())].alpha = command.line().toInt(opacity);
    }
    writePng(path, rasterOf(canvas.width(), canvas.height(),
                            [&](int x, int y) { return colours[canvas.at(x, y)]; }));
}

}  // namespace tools::pages
