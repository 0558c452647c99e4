// write_tone FILE RATE FRAMES PITCH...: raw 16-bit little-endian audio, a sine at half of full scale a
// channel.

#include <cmath>
#include <fstream>
#include <numbers>
#include <string>

int main(int argc, char** argv) {
    constexpr int FirstPitch = 4;
    constexpr double Amplitude = 16384;
    if (argc <= FirstPitch) return 2;

    std::ofstream file(argv[1], std::ios::binary);
    const double rate = std::stod(argv[2]);
    const int frames = std::stoi(argv[3]);
    for (int frame = 0; frame < frames; ++frame) {
        for (int channel = FirstPitch; channel < argc; ++channel) {
            const double phase = 2 * std::numbers::pi * std::stod(argv[channel]) * frame / rate;
            const long sample = std::lround(Amplitude * std::sin(phase));
            file.put(static_cast<char>(sample)).put(static_cast<char>(sample >> 8));
        }
    }
    return file.flush() ? 0 : 1;
}
