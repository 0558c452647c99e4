#include "sound/sources.h"

#include <array>
#include <map>

namespace tools::sound {
namespace {

/// One way in which a solid body vibrates.
struct Mode {
    double ratio;  ///< to the body's pitch
    double strength;
    double life;  ///< as a share of the body's ringing time
};

// Close pairs beat against each other, as they do in metal that is not quite round.
// clang-format off
const std::map<std::string, std::vector<Mode>> Bodies = {
    {"bell", {{0.5, 0.5, 1}, {0.503, 0.2, 1}, {1, 0.7, 0.7}, {1.004, 0.3, 0.7}, {1.19, 0.7, 0.55}, {1.5, 0.2, 0.4},
              {2, 1, 0.45}, {2.006, 0.3, 0.4}, {2.51, 0.25, 0.2}, {2.66, 0.2, 0.2}, {3.01, 0.45, 0.22},
              {4.17, 0.3, 0.13}, {5.43, 0.16, 0.08}, {6.8, 0.1, 0.05}, {8.2, 0.06, 0.03}}},
    {"rod", {{1, 1, 1}, {1.002, 0.4, 1}, {2.76, 0.6, 0.7}, {2.768, 0.3, 0.7}, {3.98, 0.25, 0.5}, {5.4, 0.25, 0.4},
             {8.93, 0.08, 0.2}}},
    {"iron", {{1, 1, 1}, {1.47, 0.7, 0.8}, {2.09, 0.8, 0.7}, {2.56, 0.5, 0.5}, {3.39, 0.4, 0.4}, {4.81, 0.2, 0.3}}},
    {"wood", {{1, 1, 1}, {1.58, 0.8, 0.75}, {2.31, 0.7, 0.6}, {3.17, 0.55, 0.45}, {4.4, 0.4, 0.35},
              {6.1, 0.3, 0.25}, {8.7, 0.18, 0.18}, {12.3, 0.1, 0.12}}},
    {"stone", {{1, 1, 1}, {1.73, 0.7, 0.7}, {2.9, 0.5, 0.5}, {4.6, 0.3, 0.3}, {7.3, 0.15, 0.2}}},
};

/// The first three formants of a man's voice, in hertz.
using Formants = std::array<double, 3>;
const std::map<std::string, Formants> Vowels = {
    {"a", {700, 1150, 2550}}, {"e", {450, 1750, 2500}}, {"i", {320, 2050, 2750}},
    {"o", {470, 830, 2500}}, {"u", {340, 740, 2350}},
};
// clang-format on

template <typename Table>
const auto& lookUp(const Table& table, const std::string& name, const Settings& line) {
    if (!table.contains(name)) line.fail("there is no '" + name + "'");
    return table.at(name);
}

/// A signal whose samples are `next(progress)`, as progress runs from 0 towards 1.
template <typename Next>
Signal generate(size_t length, Next next) {
    Signal signal(length);
    for (size_t i = 0; i < length; ++i) signal[i] = next(static_cast<double>(i) / length);
    return signal;
}

/// What is left, at `progress`, of something that dies away by 60 dB as progress reaches 1.
double dyingAway(double progress) {
    return fromDecibels(-60 * progress);
}

/// The phase of a vibration at `pitch` hertz, bent by the factor `bend`.
class Oscillator {
public:
    explicit Oscillator(Settings& line) : pitch_(line.number("pitch")), bend_(line.curve("bend", 1)) {}

    double pitch() const { return pitch_; }
    double advance(double progress) { return phase_ += FullTurn * pitch_ * bend_.at(progress) / SampleRate; }

private:
    double pitch_;
    Curve bend_;
    double phase_ = 0;
};

/// Air, water or friction: a band of noise.
Signal noise(Settings& line, size_t length) {
    const Curve band = line.curve("band");
    const double sharpness = line.number("sharpness", 0.7);
    Resonator first, second;
    return generate(length, [&](double progress) {
        first.tune(band.at(progress), sharpness);
        second.tune(band.at(progress), sharpness);
        return second(first(line.random(-1, 1)));
    });
}

/// A whistle, a bubble or a thump: a pure tone that may glide.
Signal tone(Settings& line, size_t length) {
    Oscillator oscillator(line);
    return generate(length, [&](double progress) { return std::sin(oscillator.advance(progress)); });
}

/// A body that is hit once and rings out.
Signal strike(Settings& line, size_t length) {
    const std::vector<Mode>& modes = lookUp(Bodies, line.word("body"), line);
    const double turns = line.number("pitch") * length / SampleRate;
    Signal signal;
    for (const Mode& mode : modes) {
        const double phase = line.random(0, FullTurn);
        const auto ring = [&](double progress) {
            return std::sin(phase + FullTurn * turns * mode.ratio * progress) *
                   dyingAway(progress / mode.life);
        };
        addTo(signal, generate(length, ring), 0, mode.strength);
    }
    return signal;
}

/// A body that sticks and slips `rate` times a second: a hinge, a floorboard, a slab being dragged.
Signal creak(Settings& line, size_t length) {
    const Curve rate = line.curve("rate");
    const double roughness = line.number("roughness", 0.06);
    double strain = 0;
    const Signal slips = generate(length, [&](double progress) {
        strain += rate.at(progress) / SampleRate;
        if (strain < 1) return 0.0;
        strain = line.random(-roughness, roughness);
        return line.random(0.6, 1);
    });

    const double pitch = line.number("pitch");
    const double sharpness = line.number("sharpness", 14);
    Signal signal(length);
    for (const Mode& mode : lookUp(Bodies, line.word("body"), line)) {
        Resonator resonator;
        resonator.tune(pitch * mode.ratio, sharpness);
        for (size_t i = 0; i < length; ++i) signal[i] += resonator(slips[i]) * mode.strength;
    }
    return signal;
}

/// How strongly a throat with these formants passes a frequency.
double throatGain(const Formants& formants, double hertz) {
    constexpr double Bandwidth = 170;  // wider than in speech, so that no harmonic sticks out
    double gain = 1;
    for (const double formant : formants) {
        gain *= formant * formant / std::hypot(formant * formant - hertz * hertz, Bandwidth * hertz);
    }
    return gain;
}

/// A sung vowel. `throat` scales the formants; the higher `softness`, the weaker the upper harmonics.
Signal sing(Settings& line, size_t length) {
    constexpr double HighestHarmonic = 4000;
    const Formants& formants = lookUp(Vowels, line.word("vowel"), line);
    const double throat = line.number("throat", 1);
    const double softness = line.number("softness");
    Oscillator oscillator(line);
    std::vector<double> strengths;
    for (int n = 1; n * oscillator.pitch() < HighestHarmonic; ++n) {
        strengths.push_back(throatGain(formants, n * oscillator.pitch() / throat) / std::pow(n, softness));
    }

    return generate(length, [&](double progress) {
        const double phase = oscillator.advance(progress);
        double sample = 0;
        // Harmonics that start out of step make a round tone instead of a train of sharp pulses.
        for (size_t n = 1; n <= strengths.size(); ++n) {
            sample += strengths[n - 1] * std::sin(n * phase + n * n);
        }
        return sample;
    });
}

const std::map<std::string, Signal (*)(Settings&, size_t)> Sources = {
    {"noise", noise}, {"tone", tone}, {"strike", strike}, {"creak", creak}, {"sing", sing}};

void applyEnvelope(Signal& signal, Settings& line) {
    const Curve swell = line.curve("swell", 1);
    const double decay = line.number("decay", 0);
    for (size_t i = 0; i < signal.size(); ++i) {
        const double progress = static_cast<double>(i) / signal.size();
        signal[i] *= swell.at(progress) * fromDecibels(-decay * progress);
    }
    const double attack = line.number("attack", 0.002);
    fadeEnds(signal, attack, line.number("release", 0.005));
}

}  // namespace

Signal soundOnce(Settings& line) {
    const auto source = lookUp(Sources, line.verb(), line);
    const double seconds = line.number("for");
    if (seconds <= 0) line.fail("for= must be above 0");
    Signal signal = source(line, toSamples(seconds));
    applyEnvelope(signal, line);
    const double peak = peakOf({&signal, 1});
    if (!(peak > 0)) line.fail("this makes no sound");
    amplify(signal, 1 / peak);
    return signal;
}

}  // namespace tools::sound
