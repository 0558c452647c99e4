#pragma once

#include <span>

#include "illustrations/glazes.h"
#include "illustrations/shape.h"
#include "letters/book_hand.h"
#include "pages/workshop.h"

namespace tools::illustrations {

/// Carries out the layouts of the slides and animations. To the workshop's commands it adds shaded shapes,
/// scenes, captions and films; docs/illustrations.md describes them.
class Studio {
public:
    Studio(const Palette& palette, const std::filesystem::path& lettersFolder,
           const std::filesystem::path& outputFolder);

    void run(const std::filesystem::path& layout);

private:
    using Lines = std::vector<SourceLine>;

    void perform(std::span<const SourceLine> lines, const Arguments& arguments);
    void carryOut(const SourceLine& line);
    /// These two answer whether the verb was theirs.
    bool direct(const std::string& verb, Command& command);
    bool paint(const std::string& kind, Command& command, Lines clauses);
    const Lines& scene(Command& command) const;
    void film(Command& command);
    void caption(Command& command);

    const Palette& palette_;
    std::filesystem::path outputFolder_;
    Face rubric_;
    BookHand hand_;
    pages::Workshop workshop_;
    Glazes glazes_;
    std::map<std::string, Lines> scenes_;
    /// A named paint is its `paint` line, clause by clause.
    std::map<std::string, Lines> paints_;
    Point sun_{-1, -1};
    int frame_ = 0;
};

}  // namespace tools::illustrations
