/*
 * Turns the lines of the landmarks file into the needs of each screen and a list of walks. The
 * first word of a line picks its reader. A `screen` line opens the screen to which the landmarks
 * after it belong, while walks stand apart from screens. A malformed line ends the reading through
 * SourceLine::fail.
 */
#include "world/plan/landmarks.h"

#include <utility>

namespace world {
namespace {

using tools::SourceLine;

std::string wordAt(const SourceLine& line, size_t index) {
    const std::vector<std::string> words = line.words();
    if (index >= words.size()) line.fail("the line ends too early");
    return words[index];
}

int numberAt(const SourceLine& line, size_t index) {
    return line.toInt(wordAt(line, index));
}

// Takes three words, x, y and height: `stand 40 52 2` is read from index 1.
Spot spotAt(const SourceLine& line, size_t index) {
    return {{numberAt(line, index), numberAt(line, index + 1)}, numberAt(line, index + 2)};
}

Facing facingNamed(const std::string& name, const SourceLine& line) {
    for (const Facing facing : Compass) {
        if (name == FacingNames[facing]) return facing;
    }
    line.fail(name + " is no direction");
}

ScreenNeeds readWays(const SourceLine& line) {
    const size_t colon = line.text.find(':');
    if (colon == std::string::npos) line.fail("expected ':' after the screen's name");
    ScreenNeeds needs;
    for (const std::string& way : SourceLine{line.file, line.number, line.text.substr(colon + 1)}.words()) {
        if (way == "up") {
            needs.stairsUp = true;
        } else if (way == "down") {
            needs.stairsDown = true;
        } else {
            // Without a '?' find gives npos and the whole word is kept. A side with one is both
            // open and a gate.
            const Facing side = facingNamed(way.substr(0, way.find('?')), line);
            needs.openSides.insert(side);
            if (way.ends_with('?')) needs.gates.insert(side);
        }
    }
    return needs;
}

Walk readWalk(const SourceLine& line) {
    Walk walk{line, numberAt(line, 1), {}};
    // Spots come in threes from word 2: a line of 8 words gives two spots, while 7 or 9 words fail
    // in wordAt.
    for (size_t index = 2; index < line.words().size(); index += 3) {
        walk.points.push_back(spotAt(line, index));
    }
    return walk;
}

void addLandmark(ScreenNeeds& needs, const std::string& kind, const SourceLine& line) {
    const Landmark mark{spotAt(line, 1), line};
    if (kind == "stand") {
        needs.stands.push_back(mark);
    } else if (kind == "seat") {
        needs.seats.push_back(mark);
    } else if (kind == "object") {
        needs.objects.push_back(mark);
    } else if (kind == "aside") {
        needs.asides.push_back(mark);
    } else if (kind == "door") {
        // The line gives shut, length, open, but Door holds its length last.
        needs.doors.push_back({mark, facingNamed(wordAt(line, 4), line), facingNamed(wordAt(line, 6), line),
                               numberAt(line, 5)});
    } else {
        line.fail("no kind of landmark named " + kind);
    }
}

}  // namespace

Landmarks::Landmarks(const std::vector<SourceLine>& lines) {
    ScreenNeeds* current = nullptr;
    bool started = false;
    for (const SourceLine& line : lines) {
        const std::string kind = wordAt(line, 0);
        if (kind == "screen") {
            // A map keeps its elements in place, so `current` stays valid as screens are added. A
            // second line for the same number replaces all that the first had gathered.
            current = &(screens[numberAt(line, 1)] = readWays(line));
        } else if (kind == "walk") {
            walks.push_back(readWalk(line));
        } else {
            if (current == nullptr) line.fail("expected a screen first");
            addLandmark(*current, kind, line);
            // The first stand of the file sets the start. The kind is tested first so that other
            // landmarks do not use up the exchange.
            if (kind == "stand" && !std::exchange(started, true)) start = current->stands.back();
        }
    }
}

}  // namespace world
