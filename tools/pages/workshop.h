#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "common/picture.h"
#include "letters/face.h"

namespace tools::pages {

class Command;

/// Carries out layout files, which compose pictures from hand-placed drawings. A line is one command, and a
/// BOX is left, top, width and height. A colour is ramp.shade or `clear`.
///
///     drawings FILE                  reads drawings from a file beside the layout
///     picture NAME WIDTH HEIGHT      begins a clear picture, which later ones can use like a drawing
///     stamp NAME X Y [OPTION...]     options, in order: mirror, flip, turn (rows become columns), RAMP=RAMP
///     tile NAME BOX [OPTION...]
///     frame NAME BOX [OPTION...]
///     fill COLOUR BOX
///     polygon COLOUR X Y X Y...
///     curve COLOUR X Y X Y...
///     outline COLOUR
///     glow BOX COLOUR...
///     mist SEED COLOUR...
///     vellum SEED COLOUR...
///     label COLOUR CENTRE TOP WORD
///     save PATH [COLOUR=OPACITY...]  paletted, unless a colour is given an opacity (0 to 255)
class Workshop {
public:
    Workshop(const Palette& palette, const Face& labelFace, std::filesystem::path outputFolder);

    void run(const std::filesystem::path& layout);
    void carryOut(Command& command);

    /// The picture being painted; fails at `where` when there is none.
    Picture& canvas(const SourceLine& where);
    /// Paints from now on over `content`, which replaces any picture of that name.
    void resume(const std::string& name, const Picture& content);
    /// The picture of that name, altered by the options that are left in the command.
    Picture motif(const std::string& name, Command& options) const;

private:
    void paint(Picture& canvas, const std::string& verb, Command& command);
    void define(const std::string& name, const Picture& picture, const Command& command);
    void save(const Picture& canvas, Command& command) const;

    const Palette& palette_;
    const Face& labelFace_;
    std::filesystem::path outputFolder_;
    std::map<std::string, Picture> pictures_;
    Picture* canvas_ = nullptr;
};

}  // namespace tools::pages
