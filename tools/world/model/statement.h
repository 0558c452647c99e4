#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/source.h"
#include "world/model/geometry.h"

namespace world {

/// A line of a model file, with the lines up to its `end` if it opens a block.
struct Statement {
    tools::SourceLine line;
    std::vector<std::string> words;
    std::vector<Statement> body;
};

std::vector<Statement> parseStatements(const std::vector<tools::SourceLine>& lines);

/// Values by name: numbers, or the names of materials, drawings and props.
using Variables = std::map<std::string, std::string>;

/// The value of arithmetic with + - * / %, brackets, and one of < > = (which give 0 or 1).
double evaluate(const std::string& expression, const Variables& variables, const tools::SourceLine& where);

struct Span {
    double from = 0, to = 0;
    /// Written as one number.
    bool single = false;
};

/// Hands out a statement's words: options and flags by name, the rest in order.
class Words {
public:
    Words(const Statement& statement, const Variables& variables);

    const tools::SourceLine& line() const { return line_; }
    bool empty() const { return plain_.empty(); }

    std::string word(const std::string& what);
    /// The next word, or the value of the variable that it names.
    std::string name(const std::string& what) { return resolve(word(what)); }
    double number(const std::string& what) { return valueOf(word(what)); }
    int whole(const std::string& what);
    Span span(const std::string& what);
    Vec point();

    bool has(const std::string& word) const { return std::ranges::count(plain_, word) > 0; }
    bool flag(const std::string& name);
    std::optional<Facing> facing();
    std::optional<std::string> option(const std::string& key);
    double number(const std::string& key, double otherwise);
    /// An option of the form key=1,2,3; empty when it is not given.
    std::vector<double> numbers(const std::string& key);
    /// Takes all the options that are left.
    Variables options();
    /// Fails if any word has not been asked for.
    void finish() const;

private:
    double valueOf(const std::string& text) const { return evaluate(text, variables_, line_); }
    std::string resolve(const std::string& text) const;

    const tools::SourceLine& line_;
    const Variables& variables_;
    std::vector<std::string> plain_;
    Variables options_;
};

}  // namespace world
