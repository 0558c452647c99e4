/*
 * Runs a layout line by line: lines between `scene` and `end` are stored under the scene's name,
 * and the others are performed at once. perform() picks the lines due in the current frame, has
 * them worded for it and passes them to carryOut(), which stores a paint, obeys a command, shades
 * a shape or turns to the workshop. `play` and `film` send stored scenes back through perform(),
 * and `include` starts run() again. All of them share frame_, so a scene played within a film sees
 * the film's frame.
 */
#include "illustrations/studio.h"

#include "illustrations/gif.h"
#include "illustrations/stroke.h"
#include "illustrations/wording.h"

namespace tools::illustrations {
namespace {

Arguments remainingWords(Command& command) {
    return command.atEnd() ? Arguments() : command.rest(&Command::word);
}

Picture inNearestColours(const TranslucentPicture& picture, const Palette& palette) {
    return rasterOf(picture.width(), picture.height(),
                    [&](int x, int y) { return nearestColour(palette, picture.at(x, y)); });
}

}  // namespace

// The palette is kept by reference and must outlive the studio. Members are built in the order of
// their declaration, so rubric_ is ready when the workshop is given it.
Studio::Studio(const Palette& palette, const std::filesystem::path& lettersFolder,
               const std::filesystem::path& outputFolder)
    : palette_(palette),
      outputFolder_(outputFolder),
      rubric_(lettersFolder, "rubric", palette),
      hand_(lettersFolder, palette),
      workshop_(palette, rubric_, outputFolder),
      glazes_(palette) {}

void Studio::run(const std::filesystem::path& layout) {
    // Null outside a scene. It may point into scenes_ because a std::map does not move its
    // elements when others are added.
    Lines* recording = nullptr;
    for (const SourceLine& line : readSource(layout)) {
        const std::vector<std::string> words = line.words();
        if (words.front() == "scene") {
            if (scenes_.contains(words.back())) line.fail("a second scene named " + words.back());
            recording = &scenes_[words.back()];
        } else if (words.front() == "end") {
            recording = nullptr;
        } else if (recording != nullptr) {
            // Stored as written and worded only when performed, since arguments and frame differ
            // from one performance to the next.
            recording->push_back(line);
        } else {
            perform({&line, 1}, {});
        }
    }
}

void Studio::perform(std::span<const SourceLine> lines, const Arguments& arguments) {
    bool due = true;
    for (const SourceLine& line : lines) {
        Command command(line, palette_);
        const std::string verb = command.word();
        if (verb == "during") {
            const int first = command.number(), last = command.number();
            // Both ends count: `during 4 8` admits the lines below it in frames 4 to 8, until the
            // next `during` or `always`. The numbers come from the raw line, so $1 is not filled
            // in here.
            due = frame_ >= first && frame_ <= last;
        } else if (verb == "always") {
            due = true;
        } else if (due) {
            carryOut(worded(line, arguments, frame_));
        }
    }
}

void Studio::carryOut(const SourceLine& line) {
    Lines clauses;
    for (const std::string& text : split(line.text, ',')) clauses.push_back({line.file, line.number, text});
    Command command(clauses.front(), palette_);
    const std::string verb = command.word();
    if (verb == "paint") {
        paints_[command.word()] = clauses;
    } else if (direct(verb, command) || paint(verb, command, {clauses.begin() + 1, clauses.end()})) {
        command.finish();
    } else {
        // The workshop gets the line uncut, commas included, in a fresh Command whose verb is
        // still unread.
        Command whole(line, palette_);
        workshop_.carryOut(whole);
        whole.finish();
    }
}

bool Studio::direct(const std::string& verb, Command& command) {
    if (verb == "include") {
        run(command.file());
    } else if (verb == "load") {
        // The name is read in a statement of its own, because C++ does not fix the order in which
        // a call's arguments are evaluated.
        const std::string name = command.word();
        workshop_.resume(name, inNearestColours(readPng(outputFolder_ / command.word()), palette_));
    } else if (verb == "layer") {
        const std::string name = command.word();
        const Point size = command.point();
        workshop_.resume(name, Picture(size.x, size.y));
    } else if (verb == "copy" || verb == "on") {
        const std::string name = command.word(), source = verb == "on" ? name : command.word();
        workshop_.resume(name, workshop_.motif(source, command));
    } else if (verb == "sun") {
        sun_ = command.point();
    } else if (verb == "play") {
        const Lines& lines = scene(command);
        perform(lines, remainingWords(command));
    } else if (verb == "film") {
        film(command);
    } else if (verb == "caption") {
        caption(command);
    } else {
        return false;
    }
    return true;
}

bool Studio::paint(const std::string& kind, Command& command, Lines clauses) {
    if (!isShape(kind)) return false;
    std::string shades = command.word();
    if (const auto named = paints_.find(shades); named != paints_.end()) {
        // The first clause is `paint NAME SHADES`, so its last word gives the shades. The paint's
        // other clauses go before the shape's own. A word that names no paint is taken for the
        // shades themselves.
        shades = named->second.front().words().back();
        clauses.insert(clauses.begin(), named->second.begin() + 1, named->second.end());
    }
    Picture& canvas = workshop_.canvas(command.line());
    Stroke stroke(readShape(kind, command, canvas), sun_);
    for (const SourceLine& line : clauses) {
        Command clause(line, palette_);
        stroke.add(clause);
        clause.finish();
    }
    stroke.lay(canvas, glazes_.read(shades, command.line()));
    return true;
}

const Studio::Lines& Studio::scene(Command& command) const {
    const std::string name = command.word();
    if (!scenes_.contains(name)) command.line().fail("no scene named " + name);
    return scenes_.at(name);
}

void Studio::film(Command& command) {
    const std::filesystem::path path = outputFolder_ / command.word();
    std::vector<Picture> frames(command.number());
    const int milliseconds = command.number();
    const Lines& lines = scene(command);
    const Arguments arguments = remainingWords(command);
    // The member itself counts, because perform() reads the frame from it. Nothing here wipes the
    // canvas between frames, so a scene has to paint over what should vanish.
    for (frame_ = 0; frame_ < std::ssize(frames); ++frame_) {
        perform(lines, arguments);
        frames[frame_] = workshop_.canvas(command.line());
    }
    frame_ = 0;
    writeGif(path, frames, milliseconds, palette_);
}

/// The lines of a captions file are a key, a language and one line of text.
void Studio::caption(Command& command) {
    Picture& canvas = workshop_.canvas(command.line());
    const Lines lines = readSource(command.file());
    const std::string key = command.word(), language = command.word();
    const int firstTop = command.number();
    const Colour ink = command.colour(), capitalInk = command.colour();
    int top = firstTop;
    for (const SourceLine& line : lines) {
        const std::vector<std::string> words = line.words();
        if (words.size() < 3 || words[0] != key || words[1] != language) continue;
        // Cut from the raw line to keep the spacing within the text. The search starts behind the
        // language, since the first word may occur earlier: in `a en en route` it finds the `en`
        // at 5, not the one at 2.
        const std::string text =
            line.text.substr(line.text.find(words[2], line.text.find(' ' + language) + language.size() + 1));
        const int spare = canvas.width() - hand_.width(text);
        if (spare < 0) line.fail("too long by " + std::to_string(-spare) + " pixels");
        hand_.draw(canvas, text, spare / 2, top, ink, capitalInk);
        top += BookHand::LineHeight;
    }
    // Each line drawn moves top down, so an unmoved top means that nothing matched.
    if (top == firstTop) command.line().fail("no caption " + key + " in " + language);
}

}  // namespace tools::illustrations
