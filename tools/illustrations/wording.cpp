/*
 * Rewrites a line word by word for one frame: arguments are filled in first, then a turn is
 * chosen, then a glide is worked out, so an argument may itself hold turns or a glide.
 */
#include "illustrations/wording.h"

#include <cmath>

namespace tools::illustrations {
namespace {

int glided(const std::string& word, int frame, const SourceLine& line) {
    int lastFrame = -1, lastValue = 0;
    for (const std::string& key : split(word, '/')) {
        const std::vector<std::string> sides = split(key, ':');
        if (sides.size() != 2) line.fail("expected FRAME:NUMBER, not '" + key + "'");
        const int keyFrame = line.toInt(sides[0]), value = line.toInt(sides[1]);
        // Up to its first key a glide rests on that key's value; lastFrame is below 0 until a key
        // has been passed.
        if (frame <= keyFrame && lastFrame < 0) return value;
        if (frame <= keyFrame) {
            // Here lastFrame < frame <= keyFrame, so the divisor is above zero. `4:10/8:30` in
            // frame 5 gives 10 + 20 * 1/4 = 15.
            return static_cast<int>(
                std::lround(std::lerp(lastValue, value, 1.0 * (frame - lastFrame) / (keyFrame - lastFrame))));
        }
        lastFrame = keyFrame;
        lastValue = value;
    }
    return lastValue;
}

std::string wordAt(std::string word, const Arguments& arguments, int frame, const SourceLine& line) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string parameter = '$' + std::to_string(i + 1);
        if (const size_t at = word.find(parameter); at != std::string::npos) {
            word.replace(at, parameter.size(), arguments[i]);
        }
    }
    const std::vector<std::string> turns = split(word, '|');
    // In frame 4 `a|b|c` gives turn 4 % 3 = 1, which is b. A word without bars is its own single
    // turn.
    const std::string& turn = turns[frame % turns.size()];
    return turn.find(':') == std::string::npos ? turn : std::to_string(glided(turn, frame, line));
}

}  // namespace

SourceLine worded(const SourceLine& line, const Arguments& arguments, int frame) {
    SourceLine result{line.file, line.number, ""};
    // Clauses are parted first, so that no comma sticks to a word and ends up in a glide's last
    // number.
    for (const std::string& clause : split(line.text, ',')) {
        if (!result.text.empty()) result.text += ',';
        for (const std::string& word : SourceLine{line.file, line.number, clause}.words()) {
            result.text += ' ' + wordAt(word, arguments, frame, line);
        }
    }
    return result;
}

}  // namespace tools::illustrations
