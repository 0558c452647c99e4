// The real shell round a game that does next to nothing, and so can be made to end in every way. It prints
// its arguments and its input. The argument "fail" spoils its set-up; Escape ends it as the menu's exit item
// does.

#include <cstdio>

#include "native/audio.h"
#include "native/program.h"
#include "native/test_window.h"
#include "rt/console.h"

namespace {

TestWindow window;
/// Still playing, like the game's music, when the statics are destroyed.
std::unique_ptr<Music> music;

void echoInput() {
    for (const std::string& note : window.takeInput()) {
        std::puts(note.c_str());
        if (note == "+27") systemExit(0);
    }
}

JLib_JFrame& startStandIn(const JArr<jstring>& arguments) {
    initAudio();
    music = Music::load(u"/stereo.ogg");
    if (music) music->play(1);
    for (const jstring& argument : arguments) {
        if (argument == u"fail") throwNullPointer();
        systemOut.println(argument);
    }

    const uint32_t dot = 0xFFFFFFFF;
    buildCursors(&dot, 1, 1, 0, 0);
    setCursorShape(2);
    window.period = 5;
    window.onInput = echoInput;
    return window;
}

}  // namespace

int main(int argc, char** argv) {
    return runProgram(argc, argv, {[] {}, startStandIn});
}
