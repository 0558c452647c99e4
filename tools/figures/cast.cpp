/*
 * Builds puppets from the lines of cast.txt, which work as commands on the puppet last named.
 * Order matters: a `dye` affects only the pieces read after it, and `like` replaces whatever the
 * puppet holds with a copy of another as it stands at that line. Drawings are recoloured while
 * pieces are made from them, so two puppets can wear one drawing in different colours.
 */
#include "figures/cast.h"

#include "common/drawing.h"

namespace tools::figures {
namespace {

using Words = std::vector<std::string>;

const std::map<std::string, Motion> Motions{{"body", Motion::Body},        {"hem", Motion::Hem},
                                            {"near-arm", Motion::NearArm}, {"far-arm", Motion::FarArm},
                                            {"near-leg", Motion::NearLeg}, {"far-leg", Motion::FarLeg},
                                            {"staff", Motion::Staff},      {"peck", Motion::Peck}};

class CastReader {
public:
    CastReader(const std::filesystem::path& folder, const Palette& palette)
        : palette_(palette), bodies_(folder / "bodies.txt", palette), heads_(folder / "heads.txt", palette) {}

    void read(const SourceLine& line) {
        const Words words = line.words();
        if (words[0] == "puppet" && words.size() == 2) {
            // The pointer survives later insertions, as std::map keeps its elements in place. Dyes
            // start afresh at each `puppet` line.
            puppet_ = &cast_[words[1]];
            dyes_.clear();
        } else if (puppet_ == nullptr) {
            line.fail("expected 'puppet NAME'");
        } else if (words[0] == "like" && words.size() == 2 && cast_.contains(words[1])) {
            *puppet_ = cast_.at(words[1]);
        } else if (words[0] == "dye" && words.size() == 4) {
            dye(palette_.ramp(words[1], line), palette_.ramp(words[2], line), line.toInt(words[3]));
        } else if (Motions.contains(words[0]) && words.size() == 4) {
            // The first place is for the drawing itself, the second for its back version.
            puppet_->push_back({Motions.at(words[0]),
                                {piece(words[1], words[2], line), piece(backOf(words[1]), words[3], line)}});
        } else {
            line.fail("expected 'like PUPPET', 'dye RAMP RAMP STEPS' or 'MOTION DRAWING X,Y X,Y'");
        }
    }

    const Cast& cast() const { return cast_; }

private:
    void dye(Ramp from, Ramp to, int steps) {
        // Ramp clamps at its ends: dyeing 4 shades onto a ramp of 3 with 1 step gives shades 1, 2,
        // 2, 2.
        for (int shade = 0; shade < from.size; ++shade) dyes_[from[shade]] = to[shade + steps];
    }

    // Heads win when both files have the name. A name in neither falls to `bodies_`, whose
    // operator[] then throws.
    const Drawings& fileOf(const std::string& name) const { return heads_.has(name) ? heads_ : bodies_; }

    std::string backOf(const std::string& name) const {
        // The back drawing is sought only in the file that fileOf() picks for the front one;
        // without it the front drawing serves again.
        return fileOf(name).has(name + ".back") ? name + ".back" : name;
    }

    std::optional<Piece> piece(const std::string& name, const std::string& place,
                               const SourceLine& line) const {
        if (place == "-") return std::nullopt;
        const size_t comma = place.find(',');
        if (comma == std::string::npos) line.fail("expected X,Y or -, not '" + place + "'");
        return Piece{dyed(fileOf(name)[name]), line.toInt(place.substr(0, comma)),
                     line.toInt(place.substr(comma + 1))};
    }

    Picture dyed(const Picture& picture) const {
        return rasterOf(picture.width(), picture.height(), [&](int x, int y) {
            // Looked up once, by the original colour, so dyes don't chain: with a to b and b to c,
            // a ends as b.
            const auto found = dyes_.find(picture.at(x, y));
            return found == dyes_.end() ? picture.at(x, y) : found->second;
        });
    }

    const Palette& palette_;
    Drawings bodies_;
    Drawings heads_;
    Cast cast_;
    Puppet* puppet_ = nullptr;
    std::map<Colour, Colour> dyes_;
};

}  // namespace

Cast readCast(const std::filesystem::path& folder, const Palette& palette) {
    CastReader reader(folder, palette);
    for (const SourceLine& line : readSource(folder / "cast.txt")) reader.read(line);
    return reader.cast();
}

}  // namespace tools::figures
