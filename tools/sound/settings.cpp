/*
 * Parses a `key=value` line once, then turns its values into words, numbers or curves when they
 * are asked for. Ranges draw from a generator held by the object, so the order in which a caller
 * asks for values decides what each one gets. Reading a value marks it as used, which checkAllUsed
 * relies on at the end.
 */
#include "sound/settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tools::sound {

// Needs at least one point. With three, progress 0.75 is position 1.5, halfway between the second
// and the third. At progress 1 there is no next point, hence the min.
double Curve::at(double progress) const {
    const double position = progress * (points.size() - 1);
    const size_t before = static_cast<size_t>(position);
    return std::lerp(points[before], points[std::min(before + 1, points.size() - 1)], position - before);
}

Settings::Settings(const SourceLine& line, int take) : line_(line) {
    const std::vector<std::string> words = line.words();
    verb_ = words.front();
    for (size_t i = 1; i < words.size(); ++i) {
        const std::vector<std::string> pair = split(words[i], '=');
        if (pair.size() != 2 || pair[1].empty()) fail("'" + words[i] + "' is not key=value");
        const std::vector<std::string> takes = split(pair[1], '|');
        // Takes count from 1 and wrap round: with three alternatives, take 4 uses the first again.
        values_[pair[0]].text = takes[(take - 1) % takes.size()];
    }
    // The take is not part of the seed, so takes differ by their alternatives and not by fresh
    // draws.
    std::seed_seq seed(line.text.begin(), line.text.end());
    generator_.seed(seed);
}

std::string Settings::word(const std::string& key) {
    if (!has(key) || values_[key].text.empty()) fail("'" + verb_ + "' needs " + key + "=");
    values_[key].used = true;
    return values_[key].text;
}

Curve Settings::curve(const std::string& key, std::optional<double> fallback) {
    if (fallback && !has(key)) return {{*fallback}};
    Curve result;
    // Each point may itself be a range, drawn once when the curve is read.
    for (const std::string& point : split(word(key), '>')) result.points.push_back(toNumber(point));
    return result;
}

double Settings::number(const std::string& key, std::optional<double> fallback) {
    return fallback && !has(key) ? *fallback : toNumber(word(key));
}

// The standard distributions differ from one library to the next; the generator does not.
double Settings::random(double low, double high) {
    return low + (high - low) * generator_() / std::mt19937::max();
}

// Call this after the last read, since a key that is merely tested with has() still counts as
// unused.
void Settings::checkAllUsed() const {
    for (const auto& [key, value] : values_) {
        if (!value.used) fail("'" + verb_ + "' has no use for " + key + "=");
    }
}

double Settings::toNumber(const std::string& text) {
    if (const size_t dots = text.find(".."); dots != std::string::npos) {
        // The lower bound is evaluated in its own statement so that nested draws happen in a fixed
        // order.
        const double low = toNumber(text.substr(0, dots));
        return random(low, toNumber(text.substr(dots + 2)));
    }
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Text left after the number, as in "12px", fails too.
    if (error != std::errc() || stop != end) fail("'" + text + "' is not a number");
    return value;
}

}  // namespace tools::sound
