/*
 * Measures, mixes, fades and filters signals held as floats, and writes them out as a WAV file.
 * The measuring and writing functions take the length of the first channel as that of the rest, so
 * channels must be equally long by then.
 */
#include "sound/samples.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "common/source.h"

namespace tools::sound {

// Silence and empty signals give 0, so a caller that divides by the peak has to allow for it.
double peakOf(std::span<const Signal> channels) {
    float peak = 0;
    for (const Signal& signal : channels) {
        for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

double rmsOf(std::span<const Signal> channels) {
    double energy = 0;
    for (const Signal& signal : channels) {
        for (const float sample : signal) energy += sample * sample;
    }
    return std::sqrt(energy / (channels.size() * channels.front().size()));
}

void amplify(Signal& signal, double gain) {
    for (float& sample : signal) sample *= gain;
}

void addTo(Signal& signal, const Signal& part, size_t start, double gain) {
    signal.resize(std::max(signal.size(), start + part.size()));
    for (size_t i = 0; i < part.size(); ++i) signal[start + i] += part[i] * gain;
}

void fadeEnds(Signal& signal, double attack, double release) {
    // A quarter sine, which for 4 samples gives 0, 0.38, 0.71 and 0.92. Run over reversed
    // iterators, it serves as the closing fade. A length of 0 skips the loop and so the division.
    const auto fadeIn = [&](auto sample, double seconds) {
        const size_t length = std::min(toSamples(seconds), signal.size());
        for (size_t i = 0; i < length; ++i) *sample++ *= std::sin(FullTurn / 4 * i / length);
    };
    fadeIn(signal.begin(), attack);
    fadeIn(signal.rbegin(), release);
}

void Resonator::tune(double hertz, double sharpness) {
    // `hertz` must stay below half the sample rate, where the tangent runs off to infinity. The
    // filter's state is left alone, so retuning does not interrupt the sound.
    step_ = std::tan(FullTurn / 2 * hertz / SampleRate);
    damping_ = 1 / sharpness;
}

// A state-variable filter with trapezoidal integrators, which stays stable however fast it is retuned.
double Resonator::operator()(double input) {
    const double band = (band_ + step_ * (input - low_)) / (1 + step_ * (step_ + damping_));
    low_ += 2 * step_ * band;
    band_ = 2 * band - band_;
    // The damping cancels the resonance's own gain, so the centre of the band passes at its
    // original level.
    return band * damping_;
}

void writeWav(const std::filesystem::path& path, const Channels& channels) {
    // The 36 bytes are "WAVE" (4), the format chunk (8 + 16) and the head of the data chunk (8).
    constexpr size_t SampleBytes = 2, FormatBytes = 16, HeaderBytes = 36, Pcm = 1;
    const size_t frameBytes = channels.size() * SampleBytes;
    const size_t dataBytes = channels.front().size() * frameBytes;

    std::vector<uint8_t> bytes;
    const auto tag = [&](std::string_view text) { std::ranges::copy(text, std::back_inserter(bytes)); };
    // Lowest byte first, as WAV requires: 258 in two bytes is 2, 1.
    const auto put = [&](uint32_t value, size_t size) {
        for (size_t i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    tag("RIFF");
    put(HeaderBytes + dataBytes, 4);
    tag("WAVEfmt ");
    put(FormatBytes, 4);
    put(Pcm, 2);
    put(channels.size(), 2);
    put(SampleRate, 4);
    put(SampleRate * frameBytes, 4);
    put(frameBytes, 2);
    put(8 * SampleBytes, 2);
    tag("data");
    put(dataBytes, 4);
    for (size_t i = 0; i < channels.front().size(); ++i) {
        // Just the low two bytes are kept, so samples must lie within -1 to 1.
        for (const Signal& signal : channels) put(std::lround(signal[i] * INT16_MAX), SampleBytes);
    }
    writeFile(path, bytes);
}

}  // namespace tools::sound
