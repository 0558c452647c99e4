/*
 * Parses source lines into nested statements and reads the words of one statement with variables
 * filled in. Words splits a statement into plain words, taken from the front or by name, and
 * key=value options; whatever is read is removed, so finish() can report the rest. Numbers go
 * through a small recursive descent parser, in which comparisons bind loosest, then sums, then
 * products, then single terms.
 */
#include "world/model/statement.h"

#include <cctype>
#include <charconv>
#include <utility>

namespace world {
namespace {

using tools::SourceLine;

bool opensBlock(const std::string& keyword) {
    return keyword == "prop" || keyword == "for" || keyword == "if" || keyword == "when";
}

bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

class Arithmetic {
public:
    Arithmetic(const std::string& text, const Variables& variables, const SourceLine& where)
        : text_(text), variables_(variables), where_(where) {}

    // Text left after a full expression is an error, which also rules out chains: 1<2<3 stops
    // before the second sign.
    double all() {
        const double value = comparison();
        if (at_ != text_.size()) fail();
        return value;
    }

private:
    // Gives 1 or 0 for a comparison, and the plain value when there is none. Equality is exact.
    double comparison() {
        const double left = sum();
        if (take('<')) return left < sum();
        if (take('>')) return left > sum();
        if (take('=')) return left == sum();
        return left;
    }

    // Works from left to right, so 8-3-2 is 3.
    double sum() {
        for (double value = product();;) {
            if (take('+')) {
                value += product();
            } else if (take('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        for (double value = term();;) {
            if (take('*')) {
                value *= term();
            } else if (take('/')) {
                value /= divisor();
            } else if (take('%')) {
                // The result keeps the sign of the left side: -5%3 is -2.
                value = std::fmod(value, divisor());
            } else {
                return value;
            }
        }
    }

    double divisor() {
        const double value = term();
        if (value == 0) where_.fail("'" + text_ + "' divides by zero");
        return value;
    }

    double term() {
        if (take('-')) return -term();
        if (take('(')) {
            const double value = comparison();
            if (!take(')')) fail();
            return value;
        }
        // Has to come before from_chars, which would accept words such as inf and nan as numbers.
        if (isLetter(text_[at_])) return variable();
        double value = 0;
        const auto [stop, error] = std::from_chars(text_.data() + at_, text_.data() + text_.size(), value);
        if (error != std::errc()) fail();
        at_ = stop - text_.data();
        return value;
    }

    double variable() {
        std::string name;
        while (isLetter(text_[at_]) || std::isdigit(static_cast<unsigned char>(text_[at_]))) {
            name += text_[at_++];
        }
        const auto found = variables_.find(name);
        if (found == variables_.end()) where_.fail("'" + name + "' is not a number or a variable");
        // Evaluated without variables, so a value may be arithmetic on numbers but cannot refer to
        // another variable, or to itself.
        return evaluate(found->second, {}, where_);
    }

    bool take(char c) {
        // At the end of the text this reads the string's closing null character, which matches
        // nothing, so no check of the length is needed.
        if (text_[at_] != c) return false;
        ++at_;
        return true;
    }

    [[noreturn]] void fail() const { where_.fail("'" + text_ + "' is not a number"); }

    const std::string& text_;
    const Variables& variables_;
    const SourceLine& where_;
    size_t at_ = 0;
};

}  // namespace

std::vector<Statement> parseStatements(const std::vector<SourceLine>& lines) {
    // A stack of the blocks still open. The first entry is no real statement: its body collects
    // the top level.
    std::vector<Statement> open(1);
    for (SourceLine line : lines) {
        line.text = line.text.substr(0, line.text.find('#'));
        Statement statement{line, line.words(), {}};
        if (statement.words.empty()) continue;
        if (opensBlock(statement.words[0])) {
            open.push_back(std::move(statement));
            continue;
        }
        if (statement.words[0] == "end") {
            if (open.size() == 1) line.fail("'end' with nothing to end");
            // The finished block takes the place of the `end` line and joins the body of the block
            // around it. Further words after `end` are dropped.
            statement = std::move(open.back());
            open.pop_back();
        }
        open.back().body.push_back(std::move(statement));
    }
    if (open.size() > 1) open.back().line.fail("no 'end' for this");
    return std::move(open[0].body);
}

double evaluate(const std::string& expression, const Variables& variables, const SourceLine& where) {
    return Arithmetic(expression, variables, where).all();
}

Words::Words(const Statement& statement, const Variables& variables)
    : line_(statement.line), variables_(variables) {
    for (const std::string& text : std::span(statement.words).subspan(1)) {
        const size_t equals = text.find('=');
        // In these two an equals sign is a comparison, as in `if n=3`, and not an option.
        if (equals == std::string::npos || statement.words[0] == "if" || statement.words[0] == "let") {
            plain_.push_back(text);
        } else {
            options_[text.substr(0, equals)] = text.substr(equals + 1);
        }
    }
}

std::string Words::word(const std::string& what) {
    if (plain_.empty()) line_.fail("expected " + what);
    std::string first = std::move(plain_.front());
    plain_.erase(plain_.begin());
    return first;
}

int Words::whole(const std::string& what) {
    const double value = number(what);
    if (value != std::floor(value)) line_.fail(what + " must be a whole number");
    return floorOf(value);
}

Span Words::span(const std::string& what) {
    const std::string text = word(what);
    const size_t colon = text.find(':');
    const double from = valueOf(text.substr(0, colon));
    // A lone number covers one unit but is marked, so that a caller can put in a size of its own.
    if (colon == std::string::npos) return {from, from + 1, true};
    const double to = valueOf(text.substr(colon + 1));
    if (to < from) line_.fail("the span " + text + " runs backwards");
    return {from, to, false};
}

Vec Words::point() {
    return {number("x"), number("y"), number("z")};
}

bool Words::flag(const std::string& name) {
    // Removes the word wherever it stands, and all its copies. Flags asked for after the
    // positional words must also be written after them.
    return std::erase(plain_, name) > 0;
}

std::optional<Facing> Words::facing() {
    for (const Facing each : {East, North, West, South, Up}) {
        // With two directions the first in this order is taken, not the first written; the other
        // stays behind for finish() to report.
        if (flag(FacingNames[each])) return each;
    }
    return std::nullopt;
}

std::optional<std::string> Words::option(const std::string& key) {
    // An option can be read only once; asking again finds nothing.
    const auto taken = options_.extract(key);
    return taken ? std::optional(resolve(taken.mapped())) : std::nullopt;
}

double Words::number(const std::string& key, double otherwise) {
    const auto text = option(key);
    return text ? valueOf(*text) : otherwise;
}

std::vector<double> Words::numbers(const std::string& key) {
    std::vector<double> values;
    for (const std::string& item : tools::split(option(key).value_or(""), ',')) {
        values.push_back(valueOf(item));
    }
    return values;
}

Variables Words::options() {
    Variables values;
    for (const auto& [key, text] : std::exchange(options_, {})) {
        // A bare name is replaced by its variable or kept as text; anything else is worked out
        // now, as the prop's body will not see these variables. With n at 3, size=n*2 passes
        // 6.000000, while wood=oak passes oak. A name with a minus in it counts as arithmetic.
        const bool isName = isLetter(text[0]) && text.find_first_of("+-*/%(") == std::string::npos;
        values[key] = isName ? resolve(text) : std::to_string(valueOf(text));
    }
    return values;
}

void Words::finish() const {
    if (!plain_.empty()) line_.fail("unexpected '" + plain_.front() + "'");
    if (!options_.empty()) line_.fail("no option named " + options_.begin()->first);
}

std::string Words::resolve(const std::string& text) const {
    // Only a text that is a variable's whole name is replaced, and the result is not looked up
    // again.
    const auto found = variables_.find(text);
    return found == variables_.end() ? text : found->second;
}

}  // namespace world
