/*
 * Turns a dry stereo recording into a looping tune. makeTune first lets a MidiClock walk the
 * tracks of the MIDI file, and refuses the score if its voices differ in length. It then takes the
 * first %mix line of the score as settings, loads the recording, and hands samples, length and
 * settings to finish before it returns the channels. Failures along the way are thrown as
 * exceptions.
 */
#include "sound/tune.h"

#include <fstream>
#include <set>
#include <stdexcept>

#include "sound/finish.h"

namespace tools::sound {
namespace {

/// Reads just enough of a MIDI file to tell how long it plays. The tempo must not change.
class MidiClock {
public:
    explicit MidiClock(const std::filesystem::path& path) : file_(path, std::ios::binary) {
        // If the file did not open, failbit is already set and this call throws at once. Later, a
        // read past the end throws too, so the parsing below needs no checks of its own.
        file_.exceptions(std::ios::failbit | std::ios::eofbit);
        file_.ignore(ChunkHeaderBytes + FormatBytes);
        const uint32_t tracks = fixed(2);
        const double ticksPerBeat = fixed(2);
        for (uint32_t track = 0; track < tracks; ++track) {
            // A track ends a few ticks after its last beat; the one that only sets the tempo has no beats.
            const long eighths = std::lround(trackTicks() / ticksPerBeat * 2);
            // Rounding to half beats absorbs the few ticks after the last beat: with 480 ticks a
            // beat, 3845 ticks give 16.02, hence 16. The set keeps equal lengths once, so one
            // element means that the voices agree.
            if (eighths > 0) lengths_.insert(eighths);
        }
    }

    bool voicesEndTogether() const { return lengths_.size() == 1; }
    // Needs at least one length, so ask voicesEndTogether first. At 500000 microseconds a beat, 16
    // half beats last 8 * 0.5 = 4 seconds.
    double seconds() const { return *lengths_.begin() / 2.0 * microsecondsPerBeat_ / 1e6; }

private:
    static constexpr int ChunkHeaderBytes = 8, FormatBytes = 2;
    static constexpr uint32_t Meta = 0xFF, Tempo = 0x51, EndOfTrack = 0x2F;
    static constexpr uint32_t ProgramChange = 0xC0, PitchBend = 0xE0;

    // Big-endian. Beyond four bytes the earlier ones are shifted out, which lets trackTicks run
    // over a long text event with the same call.
    uint32_t fixed(uint32_t bytes) {
        uint32_t value = 0;
        while (bytes-- > 0) value = value << 8 | file_.get();
        return value;
    }

    // Seven bits a byte, the top bit telling that more follow: 0x83 0x60 is 3 * 128 + 96 = 480.
    uint32_t variable() {
        for (uint32_t value = 0;;) {
            const uint32_t byte = fixed(1);
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) return value;
        }
    }

    // abc2midi gives every event a status byte of its own.
    uint32_t trackTicks() {
        file_.ignore(ChunkHeaderBytes);
        for (uint32_t ticks = 0;;) {
            ticks += variable();
            const uint32_t status = fixed(1);
            if (status != Meta) {
                // Messages from 0xC0 to 0xDF carry one data byte, the other channel messages two.
                file_.ignore(status >= ProgramChange && status < PitchBend ? 1 : 2);
                continue;
            }
            const uint32_t kind = fixed(1);
            const uint32_t value = fixed(variable());
            if (kind == Tempo) microsecondsPerBeat_ = value;
            if (kind == EndOfTrack) return ticks;
        }
    }

    std::ifstream file_;
    std::set<long> lengths_;  ///< in half beats
    uint32_t microsecondsPerBeat_ = 0;
};

Channels readRecording(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    Channels channels(2);
    // Takes whole frames only, so half a frame at the end is dropped. A file that cannot be opened
    // gives no frames and fails below.
    for (float frame[2]; file.read(reinterpret_cast<char*>(frame), sizeof frame);) {
        channels[0].push_back(frame[0]);
        channels[1].push_back(frame[1]);
    }
    if (channels[0].empty()) throw std::runtime_error("cannot read " + path.string());
    return channels;
}

Settings mixLine(const std::filesystem::path& score) {
    for (const SourceLine& line : readSource(score)) {
        if (line.text.starts_with("%mix ")) return Settings(line);
    }
    throw std::runtime_error(score.string() + " has no %mix line");
}

}  // namespace

Channels makeTune(const std::filesystem::path& score, const std::filesystem::path& midi,
                  const std::filesystem::path& recording) {
    const MidiClock clock(midi);
    if (!clock.voicesEndTogether()) {
        throw std::runtime_error(score.string() + ": the voices differ in length");
    }
    Settings mix = mixLine(score);
    Channels channels = readRecording(recording);
    finish(channels, Form::Loop, clock.seconds(), mix);
    return channels;
}

}  // namespace tools::sound
