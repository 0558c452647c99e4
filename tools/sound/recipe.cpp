#include "sound/recipe.h"

#include <stdexcept>

#include "sound/finish.h"
#include "sound/sources.h"

namespace tools::sound {
namespace {

/// Sounds the layer once and lays that down `times` times over, as in a trill or a knock at the door.
void addEvent(Channels& channels, Settings& layer) {
    const Signal once = soundOnce(layer);
    const double angle = (layer.number("pan", 0) + 1) * FullTurn / 8;
    const double sides[] = {std::cos(angle), std::sin(angle)};
    double start = layer.number("at", 0);
    double decibels = layer.number("gain", 0);
    for (int left = static_cast<int>(layer.number("times", 1)); left > 0; --left) {
        if (start < 0) layer.fail("a layer cannot start before the sound does");
        for (size_t channel = 0; channel < channels.size(); ++channel) {
            addTo(channels[channel], once, toSamples(start), sides[channel] * fromDecibels(decibels));
        }
        start += layer.number("every", 0);
        decibels -= layer.number("fade", 0);
    }
}

}  // namespace

Channels makeRecipe(const std::filesystem::path& path, int take) {
    const std::vector<SourceLine> lines = readSource(path);
    if (lines.size() < 2) throw std::runtime_error(path.string() + " has no layers");
    Settings head(lines.front(), take);
    if (head.verb() != "clip" && head.verb() != "loop") head.fail("a recipe starts with 'clip' or 'loop'");
    const Form form = head.verb() == "loop" ? Form::Loop : Form::Clip;

    // Clips are mono, because the game decodes every one of them before it shows anything.
    Channels channels(form == Form::Loop ? 2 : 1);
    for (const SourceLine& line : std::span(lines).subspan(1)) {
        Settings layer(line, take);
        for (int left = static_cast<int>(layer.number("count", 1)); left > 0; --left) {
            addEvent(channels, layer);
        }
        layer.checkAllUsed();
    }
    finish(channels, form, head.number("for"), head);
    return channels;
}

}  // namespace tools::sound
