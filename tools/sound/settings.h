#pragma once

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/source.h"

namespace tools::sound {

/// A value that glides through evenly spaced points.
struct Curve {
    std::vector<double> points;

    /// `progress` runs from 0 to 1.
    double at(double progress) const;
};

/// A line of the form `verb key=value key=value`. A value may be
///
///     a|b|c    one alternative for each take,
///     a>b>c    a curve,
///     a..b     a number drawn anew each time it is asked for.
///
/// The draws depend on this line alone, so changing one line leaves the others sounding as they did.
class Settings {
public:
    explicit Settings(const SourceLine& line, int take = 1);

    const std::string& verb() const { return verb_; }
    bool has(const std::string& key) const { return values_.contains(key); }

    /// These three fail at the line when the key is missing and has no fallback.
    std::string word(const std::string& key);
    Curve curve(const std::string& key, std::optional<double> fallback = {});
    double number(const std::string& key, std::optional<double> fallback = {});

    double random(double low, double high);
    /// Fails at a key that nothing has asked for, which is most likely misspelt.
    void checkAllUsed() const;
    [[noreturn]] void fail(const std::string& message) const { line_.fail(message); }

private:
    struct Value {
        std::string text;
        bool used = false;
    };

    double toNumber(const std::string& text);

    SourceLine line_;
    std::string verb_;
    std::map<std::string, Value> values_;
    std::mt19937 generator_;
};

}  // namespace tools::sound
