/*
 * Gathers drawings, props and materials by name and finds them again for the model. Adding a
 * material only notes where its statement is; it is read into the model when first asked for,
 * together with the materials it names. Files should therefore be added before checkMaterials or
 * material is called, and the statements must outlive that use. A name that is not found is
 * reported at the line that asked for it.
 */
#include "world/model/library.h"

#include <span>
#include <stdexcept>

#include "common/drawing.h"

namespace world {
namespace {

using tools::SourceLine;

const Variables NoVariables;

const std::map<std::string, Pattern> Patterns = {
    {"plain", Pattern::Plain},     {"blocks", Pattern::Blocks},   {"rubble", Pattern::Rubble},
    {"planks", Pattern::Planks},   {"chequer", Pattern::Chequer}, {"patches", Pattern::Patches},
    {"strands", Pattern::Strands}, {"scales", Pattern::Scales},   {"leaves", Pattern::Leaves},
    {"ripples", Pattern::Ripples}, {"books", Pattern::Books},     {"drawn", Pattern::Drawn},
    {"tint", Pattern::Tint},
};

// The reference stays good while more entries are added, because a std::map does not move its
// elements. drawing relies on this when it hands out an address.
template <typename Value>
const Value& find(const std::map<std::string, Value>& values, const std::string& kind,
                  const std::string& name, const SourceLine& where) {
    const auto found = values.find(name);
    if (found == values.end()) where.fail("no " + kind + " named " + name);
    return found->second;
}

[[noreturn]] void failAsRepeated(const Statement& second, const Statement& first) {
    second.line.fail(second.words[1] + " is already defined at " + first.line.file + ":" +
                     std::to_string(first.line.number));
}

}  // namespace

void Library::addDrawings(const std::filesystem::path& path) {
    const tools::Drawings drawings(path, model_.palette);
    // The file is read a second time for the names alone, which are then looked up in the drawings
    // already loaded. One "drawing" line may name several.
    for (const SourceLine& line : tools::readSource(path)) {
        const std::vector<std::string> words = line.words();
        if (words[0] != "drawing") continue;
        for (const std::string& name : std::span(words).subspan(1)) {
            // emplace does not replace an existing entry, and its second result tells that the
            // name was taken.
            if (!model_.drawings.emplace(name, drawings[name]).second) {
                line.fail("another file has a drawing named " + name);
            }
        }
    }
}

void Library::addDefinitions(const std::vector<Statement>& statements) {
    for (const Statement& statement : statements) {
        if (statement.words[0] == "prop") addProp(statement);
        if (statement.words[0] != "material") continue;
        // Keeps the address of the statement, not a copy, so the vector must stay alive and
        // unchanged.
        const auto [entry, isNew] =
            materials_.emplace(Words(statement, NoVariables).word("a name"), &statement);
        // The first entry is still in place, so it can be cited as the earlier definition.
        if (!isNew) failAsRepeated(statement, *entry->second);
    }
}

void Library::addProp(const Statement& statement) {
    Words words(statement, NoVariables);
    const std::string name = words.word("a name");
    // Braces evaluate from left to right, which matters because each call takes words from the
    // statement: the width has to be read before the depth.
    const Prop prop{&statement, words.number("a width"), words.number("a depth"), words.flag("mounted"),
                    words.options()};
    words.finish();
    const auto [entry, isNew] = props_.emplace(name, prop);
    if (!isNew) failAsRepeated(statement, *entry->second.definition);
}

// Reads the materials that nothing uses as well, so that their mistakes are found. The loop is not
// disturbed, since material adds to the model's map and not to this one.
void Library::checkMaterials() {
    for (const auto& [name, statement] : materials_) material(name, statement->line);
}

const Prop& Library::prop(const std::string& name, const SourceLine& where) const {
    return find(props_, "prop or statement", name, where);
}

const tools::Picture* Library::drawing(const std::string& name, const SourceLine& where) const {
    return &find(model_.drawings, "drawing", name, where);
}

const Material* Library::material(const std::string& name, const SourceLine& where) {
    // The entry is made before it is read. A material that leads back to itself through its top,
    // side or foot thus gets the pointer to the entry being filled, and the recursion ends.
    const auto [entry, isNew] = model_.materials.try_emplace(name);
    Material& material = entry->second;
    if (!isNew) return &material;
    // A dot marks a colour of the palette, which needs no definition: only the colour is set, and
    // the other fields keep their defaults.
    if (name.find('.') != std::string::npos) {
        material.colour = model_.palette.colour(name, where);
    } else {
        readMaterial(*find(materials_, "material", name, where), material);
    }
    return &material;
}

void Library::readMaterial(const Statement& statement, Material& result) {
    const SourceLine& line = statement.line;
    Words words(statement, NoVariables);
    // The caller knows the name already; taking it moves on to the pattern.
    words.word("a name");
    result.pattern = find(Patterns, "pattern", words.word("a pattern"), line);
    if (result.pattern == Pattern::Drawn) {
        result.drawing = drawing(words.word("a drawing"), line);
    } else if (result.pattern == Pattern::Tint) {
        result.shades = words.whole("a number of shades");
    } else {
        result.colour = model_.palette.colour(words.word("a colour"), line);
    }

    // Books have also been through the last branch above, so their statement gives a colour first
    // and then the drawing.
    if (result.pattern == Pattern::Books) {
        result.drawing = drawing(words.word("a drawing of its bindings"), line);
    }

    if (const auto name = words.option("accent")) result.accent = model_.palette.colour(*name, line);
    // These calls may read further materials into the model while this one is half filled, so its
    // reference must survive insertions.
    if (const auto name = words.option("top")) result.top = material(*name, line);
    if (const auto name = words.option("side")) result.side = material(*name, line);
    if (const auto name = words.option("foot")) result.foot = material(*name, line);
    // The present value serves as the default, so an option that is left out changes nothing.
    // Fractions go to the nearest whole number.
    result.period = nearest(words.number("period", result.period));
    result.creep = nearest(words.number("creep", result.creep));
    result.outdoors = words.flag("outdoors");
    result.length = nearest(words.number("length", result.length));
    result.course = nearest(words.number("course", result.course));
    result.odd = nearest(words.number("odd", result.odd));
    result.joint = nearest(words.number("joint", result.joint));
    result.seed = nearest(words.number("seed", result.seed));
    result.glows = words.flag("glows");
    result.crosswise = words.flag("crosswise");
    // Checked after rounding: a length of 0.4 has become 0 and is refused, while 0.5 has become 1
    // and passes.
    if (std::min({result.length, result.course, result.period}) < 1) {
        line.fail("length, course and period are at least 1");
    }
    words.finish();
}

}  // namespace world
