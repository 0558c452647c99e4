/*
 * Turns parsed statements into the grounds, walls, openings and things of a model. The builder
 * walks them with a scope of storey, frame, variables and condition, copied for every body, so
 * what a body changes ends with it. Some statements only steer the scope or run a body, plan
 * statements go straight to the model, and the rest become parts of a thing, where a prop runs its
 * own body. Parts have heights relative to their thing until all files have run; then each thing
 * is lifted onto its ground. Reading a word or option removes it, and leftovers are errors.
 */
#include "world/model/model.h"

#include "world/model/library.h"
#include "world/model/terrain.h"

namespace world {
namespace {

constexpr double DoorwayHeight = 11;
// The number of props that may stand around another before it is taken to contain itself.
constexpr int DeepestNesting = 16;

// Decal and Picture are missing because they are read from a drawing and a point, not from a
// material and a box; addPart knows them by name.
const std::map<std::string, Form> Forms = {
    {"box", Form::Box},   {"cylinder", Form::Cylinder}, {"cone", Form::Cone},
    {"ball", Form::Ball}, {"wedge", Form::Wedge},       {"roof", Form::Roof},
    {"arch", Form::Arch}, {"log", Form::Log},           {"prism", Form::Prism},
};

/// The coordinates in which a statement is written.
struct Frame {
    Vec origin;
    /// Where the frame's south points in the world.
    Facing front = South;

    Facing place(Facing facing) const { return turned(facing, front - South); }
    // Local x runs along the turned east and local y along the front. With the front east and the
    // origin at (10, 20), the local point (1, 2) lands at (12, 19): two steps east and one north.
    Vec place(Vec point) const {
        return origin + stepTowards(place(East)) * point.x + stepTowards(front) * point.y +
               Vec{0, 0, point.z};
    }
    // A turn can swap which corner is the low one, so the box is built afresh from both.
    Box place(const Box& box) const { return Box::between(place(box.low), place(box.high)); }

    /// The frame of a prop that fills `box` and looks towards `facing`.
    Frame inside(const Box& box, Facing facing) const {
        // The corner from which both local axes run into the box. For a prop that faces east in x
        // 5:6, y 2:5 it is (5, 5), since its x then runs north and its y east.
        const Vec backLeft{facing == South || facing == East ? box.low.x : box.high.x,
                           facing == South || facing == West ? box.low.y : box.high.y, box.low.z};
        return {place(backLeft), place(facing)};
    }
};

// What a statement takes over from those around it. Each body gets a copy, so a `let` in one pass
// of a loop is gone by the next.
struct Scope {
    Frame frame;
    Variables variables;
    int storey = 0;
    Condition when;
    /// The thing to which parts are added; null outside props.
    Thing* thing = nullptr;
    // Set for a prop and everything nested in it: its parts are drawn but take up no cells.
    bool loose = false;
    // How many props stand around the current statement.
    int nesting = 0;
};

std::vector<int> screensIn(Words& words, const std::string& option) {
    const std::vector<double> numbers = words.numbers(option);
    return {numbers.begin(), numbers.end()};
}

// The height stays 0, so once placed the box lies at the height of the frame's origin.
Box readFootprint(Words& words) {
    const Span x = words.span("a span of x");
    const Span y = words.span("a span of y");
    return {{x.from, y.from, 0}, {x.to, y.to, 0}};
}

Cells readCells(Words& words, const Scope& scope) {
    return Cells::under(scope.frame.place(readFootprint(words)));
}

Placed placedBy(const Words& words, const Scope& scope) {
    return {words.line(), scope.storey, scope.when};
}

// Adds to the heights already there, so it may run only once for a thing: with base 7 a shape from
// 0 to 3 ends up from 7 to 10. A block without a top is impassable at any height and stays as it
// is.
void lift(Thing& thing, double base) {
    const Vec step{0, 0, base};
    thing.base = base;
    for (Shape& shape : thing.shapes) shape.box = shape.box.moved(step);
    for (Vec& light : thing.lights) light = light + step;
    for (Block& block : thing.blocks) {
        if (block.top) *block.top += nearest(base);
    }
}

/// Carries out the statements of the model files.
class Builder {
public:
    Builder(Model& model, Library& library) : model_(model), library_(library) {}

    void run(const std::vector<Statement>& statements, Scope scope) {
        for (const Statement& statement : statements) {
            const std::string& keyword = statement.words[0];
            // The library has gathered these beforehand; a prop's body runs only where the prop is
            // placed.
            if (keyword == "prop" || keyword == "material") continue;
            Words words(statement, scope.variables);
            if (steer(statement, words, scope)) {
                words.finish();
            } else {
                repeat(keyword, words, scope);
            }
        }
    }

    /// Puts every thing on its ground, which is known only when all the files have been read.
    void settle() {
        const Terrain storeys[] = {{model_, 0}, {model_, 1}, {model_, 2}};
        // Entry i of givenBases_ belongs to thing i, because addToThing appends to both together.
        for (size_t i = 0; i < givenBases_.size(); ++i) {
            Thing& thing = model_.things[i];
            const Vec spot = thing.spot;
            const Ground* ground = storeys[thing.storey].at(floorOf(spot.x), floorOf(spot.y)).ground;
            // A height given with at= is used as it is, without the storey's base. Otherwise the
            // ground under the spot counts, and where there is none, the base of the storey.
            lift(thing, givenBases_[i].value_or(ground != nullptr ? ground->height : baseOf(thing.storey)));
        }
    }

private:
    /// The statements that make nothing themselves. False for any other.
    bool steer(const Statement& statement, Words& words, Scope& scope) {
        const std::string& keyword = statement.words[0];
        if (keyword == "storey") {
            scope.storey = words.whole("a storey");
            if (scope.storey < 0 || scope.storey >= ScreenGrid::Floors) words.line().fail("no such storey");
            // Drops the origin of an earlier `screen`, so that coordinates count from the world's
            // corner again.
            scope.frame = {};
        } else if (keyword == "screen") {
            const auto cell = ScreenGrid::cellShowing(words.whole("a screen"));
            if (!cell) words.line().fail("no such screen");
            scope.storey = cell->floor;
            // From here to the end of this body, coordinates count from the screen's own corner.
            scope.frame = {Vec{1.0 * cell->column, 1.0 * cell->row, 0} * ScreenGrid::ScreenSize};
        } else if (keyword == "let") {
            const std::string name = words.word("a name");
            // The value is worked out before the name is set, so `let n n+1` reads the old n.
            // Variables are kept as text with six decimals: 1/3 becomes 0.333333.
            scope.variables[name] = std::to_string(words.number("a value"));
        } else if (keyword == "if") {
            if (words.number("a condition") != 0) run(statement.body, scope);
        } else if (keyword == "for") {
            runLoop(statement, words, scope);
        } else if (keyword == "when") {
            runWhen(statement, words, scope);
        } else {
            return false;
        }
        return true;
    }

    void runLoop(const Statement& statement, Words& words, Scope scope) {
        const std::string name = words.word("a name");
        const Span span = words.span("a span");
        const double step = words.empty() ? 1 : words.number("a step");
        if (step <= 0) words.line().fail("the step must be above 0");
        // The end is left out: 0:3 gives 0, 1 and 2. The small margin absorbs rounding, as ten
        // steps of 0.1 add up to slightly less than 1 and would otherwise bring an eleventh pass.
        // A single number such as 4 stands for 4:5, which is one pass at step 1.
        for (double value = span.from; value < span.to - 1e-6; value += step) {
            scope.variables[name] = std::to_string(value);
            run(statement.body, scope);
        }
    }

    void runWhen(const Statement& statement, Words& words, Scope scope) {
        // A condition belongs to a whole thing and there is room for just one, so neither a part
        // nor a nested `when` can have its own.
        if (scope.thing != nullptr || !scope.when.state.empty()) {
            words.line().fail("'when' cannot stand in a prop or in another 'when'");
        }
        scope.when.state = words.word("a story state");
        const int count = valueCountOf(scope.when.state, words.line());
        do {
            const int value = words.whole("a value");
            if (value < 0 || value >= count) words.line().fail(scope.when.state + " never has that value");
            // One bit for each value: the values 0 and 2 set bits 0 and 2.
            scope.when.valueBits |= 1u << value;
        } while (!words.empty());
        run(statement.body, scope);
    }

    void repeat(const std::string& keyword, Words& words, Scope scope) {
        std::vector<double> row = words.numbers("repeat");
        if (row.empty()) row = {1, 0, 0};
        if (row.size() != 3 && row.size() != 4) words.line().fail("expected repeat=COUNT,DX,DY[,DZ]");
        row.resize(4);
        // With repeat=3,2,0 the statement is carried out at offsets 0, 2 and 4 along x. A count of
        // 0 makes nothing, and the statement's other words then go unread.
        for (int i = 0; i < row[0]; ++i) {
            // Reading uses the words up, so every pass needs its own copy.
            Words copy = words;
            if (!addPlan(keyword, copy, scope)) addToThing(keyword, copy, scope);
            copy.finish();
            // The step goes through the frame, so inside a turned prop the row turns with it.
            scope.frame.origin = scope.frame.place(Vec{row[1], row[2], row[3]});
        }
    }

    // Also reached from the body of a prop. What is added here belongs to the model and not to the
    // thing, so settle() does not lift it.
    bool addPlan(const std::string& keyword, Words& words, const Scope& scope) {
        if (keyword == "ground") {
            model_.grounds.push_back(readGround(words, scope));
        } else if (keyword == "stairs") {
            addStairs(words, scope);
        } else if (keyword == "wall") {
            addWall(words, scope);
        } else if (keyword == "opening") {
            addOpening(words, scope);
        } else {
            return false;
        }
        return true;
    }

    const Material* readMaterial(Words& words) {
        return library_.material(words.name("a material"), words.line());
    }

    Ground readGround(Words& words, const Scope& scope) {
        const Material* material = readMaterial(words);
        // A side= option comes first, then the material's own side, then the material itself.
        const Material* side = material->side != nullptr ? material->side : material;
        if (const auto name = words.option("side")) side = library_.material(*name, words.line());
        // The braces fix the order of evaluation: the two spans must be taken before the height,
        // as plain words are read from the front.
        return {placedBy(words, scope), readCells(words, scope), words.whole("a height"), material, side};
    }

    void addStairs(Words& words, const Scope& scope) {
        const std::optional<Facing> written = words.facing();
        if (!written || written == Up) words.line().fail("expected the direction in which the stairs rise");
        const Facing rising = scope.frame.place(*written);
        // The height that is read is that of the lowest step.
        Ground step = readGround(words, scope);
        step.isStep = true;
        const Cells flight = step.cells;
        const int count = alongX(rising) ? flight.right - flight.left : flight.bottom - flight.top;
        for (int i = 0; i < count; ++i, ++step.height) {
            // Step i is the i-th from the bottom. A flight over x 4:7 that rises west from height
            // 10 puts x 6 at 10, x 5 at 11 and x 4 at 12; rising east, x 4 would come first.
            const int offset = rising == East || rising == South ? i : count - 1 - i;
            const int x = flight.left + offset, y = flight.top + offset;
            step.cells = alongX(rising) ? Cells{x, flight.top, x + 1, flight.bottom}
                                        : Cells{flight.left, y, flight.right, y + 1};
            model_.grounds.push_back(step);
        }
    }

    void addWall(Words& words, const Scope& scope) {
        const Material* material = readMaterial(words);
        const Cells cells = readCells(words, scope);
        std::optional<Facing> corner;
        // Taken before the height, because any plain word still left is read as one.
        if (words.flag("corner")) corner = scope.frame.place(words.facing().value_or(South));
        const auto top = words.empty() ? std::nullopt : std::optional(words.whole("the height of its top"));
        model_.walls.push_back({placedBy(words, scope), cells, material, top, screensIn(words, "keep"),
                                screensIn(words, "cut"), corner});
    }

    void addOpening(Words& words, const Scope& scope) {
        const bool arched = words.flag("arch"), joinsRooms = words.flag("through");
        const Cells cells = readCells(words, scope);
        const double height = words.empty() ? DoorwayHeight : words.number("a height");
        model_.openings.push_back({placedBy(words, scope), cells, height, arched, joinsRooms});
    }

    /// Adds a part to the prop being built, or makes a thing of it.
    void addToThing(const std::string& keyword, Words& words, Scope scope) {
        if (scope.thing != nullptr) {
            addPart(keyword, words, scope);
            return;
        }
        Thing thing;
        static_cast<Placed&>(thing) = placedBy(words, scope);
        thing.name = keyword;
        thing.mounted = words.flag("mounted") || (keyword == "decal" && !words.has("up"));
        // These options and `at` have to be taken before addPart, since addProp treats all that
        // remain as parameters of the prop and refuses those it does not know.
        thing.keptOn = screensIn(words, "keep");
        thing.cutOn = screensIn(words, "cut");
        thing.onlyOn = screensIn(words, "only");
        thing.hiddenOn = screensIn(words, "hide");
        const std::vector<double> height = words.numbers("at");
        // Marks everything run below here as a part of this thing. The pointer is to a local, but
        // the scope that holds it is a copy that ends with this call.
        scope.thing = &thing;
        thing.spot = addPart(keyword, words, scope);
        givenBases_.push_back(height.empty() ? std::nullopt : std::optional(height[0]));
        model_.things.push_back(std::move(thing));
    }

    /// Returns the spot over which the part stands.
    Vec addPart(const std::string& keyword, Words& words, const Scope& scope) {
        // Built-in keywords are tried first, so a prop of the same name would never be reached.
        // Any other keyword is looked up as a prop, which fails when there is none.
        if (const auto form = Forms.find(keyword); form != Forms.end()) {
            return addShape(form->second, words, scope);
        }
        if (keyword == "decal") return addDrawing(Form::Decal, words, scope);
        if (keyword == "picture") return addDrawing(Form::Picture, words, scope);
        if (keyword == "light") return scope.thing->lights.emplace_back(scope.frame.place(words.point()));
        if (keyword == "block") return addBlock(words, scope);
        return addProp(keyword, words, scope);
    }

    Vec addShape(Form form, Words& words, const Scope& scope) {
        Shape shape;
        shape.form = form;
        shape.material = readMaterial(words);
        Box box = readFootprint(words);
        const Span z = words.span("a span of z");
        box.low.z = z.from;
        box.high.z = z.to;
        shape.box = scope.frame.place(box);
        shape.facing = scope.frame.place(words.facing().value_or(South));
        // When `carve` is there, `paint` is not asked for; a shape with both words fails in
        // finish().
        shape.role = words.flag("carve") ? Role::Carve : words.flag("paint") ? Role::Paint : Role::Solid;
        shape.taper = words.number("taper", form == Form::Cone ? 0 : 1);
        // A foot 2 wide with taper 1.5 gains 2 * 0.25 = 0.5 on either side, which makes the box 3
        // wide. The height does not change.
        if (shape.taper > 1) {
            // A shape has to fit its box, and the one written is that of its foot.
            const Vec spread = Vec{shape.box.size().x, shape.box.size().y, 0} * ((shape.taper - 1) / 2);
            shape.box = {shape.box.low - spread, shape.box.high + spread};
        }
        shape.rise = words.number("rise", 0);
        // Spans cannot run backwards, so this is 0 exactly when one of the sides has no length.
        if (box.size().x * box.size().y * box.size().z <= 0) words.line().fail("this shape is flat");
        scope.thing->shapes.push_back(shape);
        // The flag is asked for first so that it is used up in a loose prop too; otherwise
        // finish() would complain of it.
        if (words.flag("solid") && !scope.loose) {
            scope.thing->blocks.push_back({Cells::under(shape.box), nearest(shape.box.high.z), words.line()});
        }
        return shape.box.middle();
    }

    Vec addDrawing(Form form, Words& words, const Scope& scope) {
        Shape shape;
        shape.form = form;
        shape.role = form == Form::Decal ? Role::Paint : Role::Solid;
        shape.drawing = library_.drawing(words.name("a drawing"), words.line());
        const Vec foot = scope.frame.place(words.point());
        shape.box = {foot, foot};
        shape.foot = scope.frame.front;
        shape.glows = words.flag("glows");
        shape.facing = scope.frame.place(words.facing().value_or(South));
        scope.thing->shapes.push_back(shape);
        // A decal lies on the face of a wall, on the border between two cells. Half a step
        // forwards picks the one in front: at y 3 facing south the spot is y 3.5, facing north y
        // 2.5. settle() looks for the ground there.
        return form == Form::Decal ? foot + stepTowards(shape.facing) * 0.5 : foot;
    }

    Vec addBlock(Words& words, const Scope& scope) {
        const Box box = scope.frame.place(readFootprint(words));
        Block block{Cells::under(box), std::nullopt, words.line()};
        // Counted from the frame's origin: a height of 2 in a prop placed at z=3 gives 5, to which
        // settle() adds the base.
        if (!words.empty()) block.top = nearest(box.low.z + words.number("a height"));
        if (!scope.loose) scope.thing->blocks.push_back(block);
        return box.middle();
    }

    Vec addProp(const std::string& name, Words& words, const Scope& scope) {
        const Prop& prop = library_.prop(name, words.line());
        if (scope.nesting > DeepestNesting) words.line().fail(name + " is made of itself");
        const Facing facing = words.facing().value_or(South);
        if (facing == Up) words.line().fail("a prop cannot face up");
        const bool sideways = alongX(facing);
        Span x = words.span("x"), y = words.span("y");
        // A lone number takes the prop's own size. With width 3 and depth 1, facing east at 5 and
        // 2, the prop fills x 5:6 and y 2:5, as its width then runs along y.
        if (x.single) x.to = x.from + (sideways ? prop.depth : prop.width);
        if (y.single) y.to = y.from + (sideways ? prop.width : prop.depth);
        const double z = words.number("z", 0);
        const Box box{{x.from, y.from, z}, {x.to, y.to, z}};

        Scope inner = scope;
        inner.frame = scope.frame.inside(box, facing);
        inner.loose |= words.flag("loose");
        // Replaces the variables of the caller, so a body sees only its own parameters, `w` and
        // `d`. The options were already worked out with the caller's variables.
        inner.variables = prop.defaults;
        for (const auto& [key, value] : words.options()) {
            if (!prop.defaults.contains(key)) words.line().fail(name + " has no parameter named " + key);
            inner.variables[key] = value;
        }
        // The size really filled, which may be stretched by the spans. Set last, so these win over
        // parameters of the same names.
        inner.variables["w"] = std::to_string(sideways ? box.size().y : box.size().x);
        inner.variables["d"] = std::to_string(sideways ? box.size().x : box.size().y);
        // Only the outermost prop decides: a mounted prop used as a part does not make the whole
        // thing hang on a wall.
        if (inner.nesting++ == 0) scope.thing->mounted |= prop.mounted;
        try {
            run(prop.definition->body, inner);
        } catch (const std::runtime_error& error) {
            // Each level of nesting puts its own line in front, so the message leads from the
            // place in the file down to the faulty part.
            words.line().fail("in " + name + ":\n" + error.what());
        }
        return scope.frame.place(box.middle());
    }

    Model& model_;
    Library& library_;
    /// For each of the model's things, the height given with at=.
    std::vector<std::optional<double>> givenBases_;
};

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder,
                                           const std::string& extension) {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) paths.push_back(entry.path());
    }
    // Directories are listed in no fixed order, and the order of the files decides that of the
    // things and grounds.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace

Model::Model(const std::filesystem::path& folder, const tools::Palette& colours) : palette(colours) {
    Library library(*this);
    for (const auto& path : filesIn(folder, ".drawings")) library.addDrawings(path);
    std::vector<std::vector<Statement>> files;
    for (const auto& path : filesIn(folder, ".world")) {
        files.push_back(parseStatements(tools::readSource(path)));
    }
    // All definitions are known before any statement runs, so a file can use a prop from a later
    // one. They point into `files`, which therefore has to stay until the builder is done.
    for (const auto& file : files) library.addDefinitions(file);
    library.checkMaterials();

    Builder builder(*this, library);
    // Every file starts with an empty scope: storey 0, the world's frame and no variables.
    for (const auto& file : files) builder.run(file, {});
    builder.settle();
}

}  // namespace world
