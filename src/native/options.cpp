/*
 * Turns command-line arguments or icon tool types into the program's global settings. Tool types
 * are first rewritten as arguments, so both sources pass through the same parser. Each argument is
 * split at its first "=": with a value it is tried as a valued option, without one as a switch.
 * What neither recognises is handed back for the game, in its original order.
 */
#include "native/options.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "rt/random.h"

namespace {

constexpr int32_t DefaultScale = 2;
constexpr int32_t LargestScale = 3;
constexpr int64_t NoSeed = -1;

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

/// "name" or "name=value", the form of both options and tool types.
struct Setting {
    explicit Setting(std::string_view text) : name(text.substr(0, text.find('='))) {
        // "seed=5" gives the value "5" and "seed=" an empty one, while "seed" alone has none. The
        // value is a copy, but `name` still points into the text, which must outlive it.
        if (name.size() < text.size()) value = text.substr(name.size() + 1);
    }

    bool is(std::string_view wanted) const { return equalIgnoringCase(name, wanted); }

    std::string_view name;
    std::optional<std::string> value;
};

bool applySwitch(const Setting& option) {
    if (option.is("fullscreen")) {
        startFullscreen = true;
    } else if (option.is("log")) {
        writeLog = true;
    } else {
        return false;
    }
    return true;
}

/// The number that `text` begins with, or 0. One too large for 64 bits gives the nearest that fits.
int64_t leadingNumber(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

void applyScale(const std::string& value) {
    constexpr std::string_view Full = "full";
    // Only the first four letters count, so "fullscreen" works too; `windowScale` then keeps what
    // it had.
    if (equalIgnoringCase(value.substr(0, Full.size()), Full)) {
        startFullscreen = true;
    } else {
        // Clamped before it is narrowed: "9" gives 3, and "abc" reads as 0 and gives 1.
        windowScale = static_cast<int32_t>(std::clamp<int64_t>(leadingNumber(value), 1, LargestScale));
    }
}

bool applyValue(const Setting& option, const std::string& value) {
    if (option.is("scale")) {
        applyScale(value);
    } else if (option.is("renderer")) {
        requestedRenderer = value;
    } else if (option.is("seed")) {
        fixedSeed = leadingNumber(value);
    } else {
        return false;
    }
    return true;
}

/// False when `argument` is no option.
bool applyOption(std::string_view argument) {
    // Only one dash is dropped, so "--log" becomes "-log", matches nothing and goes to the game.
    if (argument.starts_with('-')) argument.remove_prefix(1);
    const Setting option(argument);
    // A switch with a value ("log=1") or a valued option without one ("scale") is no option
    // either.
    return option.value ? applyValue(option, *option.value) : applySwitch(option);
}

struct ToolType {
    std::string_view name;
    std::string_view argument;
    bool takesValue;
};

// The order here is the order of the resulting arguments, whatever the icon's. LANGUAGE has no
// option name, so its value becomes a plain argument, which the option parser normally leaves to
// the game.
constexpr std::array<ToolType, 6> ToolTypes{{
    {"LANGUAGE", "", true},
    {"FULLSCREEN", "-fullscreen", false},
    {"SCALE", "-scale=", true},
    {"RENDERER", "-renderer=", true},
    {"SEED", "-seed=", true},
    {"LOG", "-log", false},
}};

}  // namespace

int32_t windowScale = DefaultScale;
bool startFullscreen = false;
bool writeLog = false;
std::string requestedRenderer;

std::vector<std::string> readOptions(const std::vector<std::string>& arguments) {
    // Resetting first makes a second call independent of the one before.
    windowScale = DefaultScale;
    startFullscreen = false;
    writeLog = false;
    requestedRenderer.clear();
    fixedSeed = NoSeed;

    std::vector<std::string> gameArguments;
    for (const std::string& argument : arguments) {
        if (!applyOption(argument)) gameArguments.push_back(argument);
    }
    return gameArguments;
}

std::vector<std::string> argumentsFromToolTypes(const std::vector<std::string>& toolTypes) {
    std::vector<std::string> arguments;
    for (const ToolType& known : ToolTypes) {
        // The first matching line wins, in upper or lower case; lines with unknown names are
        // ignored.
        const auto found = std::ranges::find_if(
            toolTypes, [&](const std::string& line) { return Setting(line).is(known.name); });
        if (found == toolTypes.end()) continue;
        arguments.emplace_back(known.argument);
        if (known.takesValue) arguments.back() += Setting(*found).value.value_or("");
    }
    return arguments;
}
