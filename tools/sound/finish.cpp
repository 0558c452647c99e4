#include "sound/finish.h"

#include "sound/room.h"

namespace tools::sound {
namespace {

/// Encoding moves the peaks a little, so they must stay below this.
constexpr double Ceiling = 0.9;
/// The share of a clip that its closing fade takes.
constexpr double ClipFade = 0.2;

/// Takes out offset and rumble, which cost headroom and are not heard.
void removeRumble(Signal& signal) {
    constexpr double CutOff = 35;
    double rumble = 0;
    for (float& sample : signal) {
        rumble += (sample - rumble) * FullTurn * CutOff / SampleRate;
        sample -= rumble;
    }
}

void cut(Signal& signal, Form form, double seconds) {
    const size_t length = toSamples(seconds);
    if (form == Form::Loop) {
        for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    }
    signal.resize(length);
    if (form == Form::Clip) fadeEnds(signal, 0, seconds * ClipFade);
}

/// A level is written as the player hears it, so the volume at which the game plays the sound is taken out.
void setLevel(Channels& channels, Settings& line) {
    const double gain = line.has("peak") ? fromDecibels(line.number("peak")) / peakOf(channels)
                                         : fromDecibels(line.number("loudness")) / rmsOf(channels);
    const double volume = line.number("volume");
    for (Signal& signal : channels) amplify(signal, gain / volume);
    if (!std::isfinite(gain) || peakOf(channels) > Ceiling) line.fail("the sound cannot be made that loud");
}

}  // namespace

void finish(Channels& channels, Form form, double seconds, Settings& line) {
    if (toSamples(seconds) == 0 || seconds < 0) line.fail("the sound has no length");
    const double room = line.number("room");
    addRoom(channels, room, line.number("wet"));
    for (Signal& signal : channels) {
        removeRumble(signal);
        cut(signal, form, seconds);
    }
    setLevel(channels, line);
    line.checkAllUsed();
}

}  // namespace tools::sound
