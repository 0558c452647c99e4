/*
 * Checks the shell's SDL platform against a real SDL that needs no screen or sound card: video
 * goes to a dummy driver, sound to a file, and joysticks are virtual. The fixture arranges this
 * through the environment before it starts the shell. Tests then push events into SDL's queue, let
 * the platform work through them, and compare the notes that the test window took, or read back
 * the window's surface and the recorded sound.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "native/audio.h"
#include "native/frame_loop.h"
#include "native/in_shell.h"
#include "native/input.h"
#include "native/tones.h"
#include "rt/graphics.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sdl : public InShell {
protected:
    // SDL looks at these when it opens its drivers, so they must be set before SetUp starts the
    // shell. The scratch folder belongs to the base class and so already exists here.
    Sdl() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", folder.path("heard.raw").c_str(), 1);
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
        window.period = 16;
    }
    void SetUp() override { ASSERT_TRUE(start({"-scale=1"})); }

    TestWindow::Notes pump() {
        pumpEvents();
        return window.takeInput();
    }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }

    static void pushKey(Uint32 type, SDL_Keycode symbol) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = symbol;
        push(event);
    }

    static SDL_Window* sdlWindow() {
        SDL_Window* found = nullptr;
        for (Uint32 id = 1; !found && id < 100; ++id) {
            found = SDL_GetWindowFromID(id);
        }
        return found;
    }

    static void pushButton(Uint32 type, Uint8 button, int32_t x, int32_t y) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = SDL_GetWindowID(sdlWindow());
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        push(event);
    }

    /// A joystick with three axes, six buttons and two hats, which the platform has opened.
    SDL_Joystick* plugIn(const char* name) {
        SDL_VirtualJoystickDesc description{};
        description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        description.naxes = 3;
        description.nbuttons = 6;
        description.nhats = 2;
        description.name = name;
        const int index = SDL_JoystickAttachVirtualEx(&description);
        // Attaching the joystick queues an event, and the platform opens the joystick while that
        // event is pumped. SDL finds only open joysticks by their instance id, so without this the
        // result would be null.
        pump();
        return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    }
};

TEST_F(Sdl, KeysBecomeTheGamesCodes) {
    const std::pair<SDL_Keycode, int32_t> keys[] = {
        {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},    {SDLK_RETURN, 10}, {SDLK_KP_ENTER, 10}, {SDLK_LSHIFT, 16},
        {SDLK_RSHIFT, 16},   {SDLK_LCTRL, 17}, {SDLK_RCTRL, 17},  {SDLK_LALT, 18},     {SDLK_RALT, 18},
        {SDLK_ESCAPE, 27},   {SDLK_SPACE, 32}, {SDLK_LEFT, 37},   {SDLK_UP, 38},       {SDLK_RIGHT, 39},
        {SDLK_DOWN, 40},     {SDLK_0, 48},     {SDLK_9, 57},      {SDLK_a, 65},        {SDLK_z, 90},
        {SDLK_KP_0, 96},     {SDLK_KP_1, 97},  {SDLK_KP_9, 105},  {SDLK_F1, 112},      {SDLK_F12, 123},
        {SDLK_DELETE, 127}};
    for (const auto& [symbol, code] : keys) {
        pushKey(SDL_KEYDOWN, symbol);
        pushKey(SDL_KEYUP, symbol);
        EXPECT_THAT(pump(), ElementsAre('+' + std::to_string(code), '-' + std::to_string(code)));
    }
    for (const SDL_Keycode unmapped : {SDLK_COLON, SDLK_BACKQUOTE, SDLK_PRINTSCREEN, SDLK_KP_PERIOD}) {
        pushKey(SDL_KEYDOWN, unmapped);
    }
    EXPECT_THAT(pump(), IsEmpty());
}

TEST_F(Sdl, ClosingTheWindowStillDeliversWhatIsPendingButPaintsNoMore) {
    // The key is queued behind the quit, so the pass has to empty the queue and not stop at the
    // first event; 81 is the code of Q.
    push({.type = SDL_QUIT});
    pushKey(SDL_KEYDOWN, SDLK_q);
    runFramePass();
    EXPECT_FALSE(mainLoopRunning);
    EXPECT_THAT(window.takeInput(), ElementsAre("+81"));
    EXPECT_EQ(window.paints, 0);
}

TEST_F(Sdl, AResizedWindowIsLetterboxedAndTheMouseStaysInPicturePixels) {
    // Twice the picture, with a bar of 80 pixels on either side.
    SDL_SetWindowSize(sdlWindow(), 800, 416);
    window.onPaint = [](JGraphics& graphics) {
        graphics.color = colorRed;
        graphics.fillRect(0, 0, 320, 208);
        graphics.color = colorBlue;
        graphics.fillRect(1, 0, 1, 1);
    };
    runFramePass();
    std::array<uint32_t, 6> shown{};
    // The picture is doubled and starts at x = 80: column 79 is bar, 80 and 81 are red pixel 0, 82
    // and 83 are blue pixel 1, and 84 is red again.
    const SDL_Rect strip{79, 0, 6, 1};
    const SDL_Surface* surface = SDL_GetWindowSurface(sdlWindow());
    SDL_ConvertPixels(strip.w, strip.h, surface->format->format,
                      static_cast<uint32_t*>(surface->pixels) + strip.x, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, shown.data(), sizeof shown);
    EXPECT_THAT(shown, ElementsAre(colorBlack, colorRed, colorRed, colorBlue, colorBlue, colorRed));

    // From window to picture: (100 - 80) / 2 = 10 and 40 / 2 = 20; (718 - 80) / 2 = 319 and 414 /
    // 2 = 207, the last pixel of 320x208. The middle button leaves no note.
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 40);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 100, 40);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 718, 414);
    EXPECT_THAT(pump(), ElementsAre("press 10,20 1", "release 319,207 3"));
}

TEST_F(Sdl, FullscreenTogglesBackAndForth) {
    const auto mode = [] { return SDL_GetWindowFlags(sdlWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP; };
    toggleFullscreen();
    EXPECT_EQ(mode(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    toggleFullscreen();
    EXPECT_EQ(mode(), 0U);
}

TEST_F(Sdl, JoysticksArePluggedInSteerAndLetGoWhenUnplugged) {
    SDL_Joystick* first = plugIn("First");
    SDL_Joystick* second = plugIn("Second");
    ASSERT_TRUE(first && second);
    SDL_Event announcedAgain{.type = SDL_JOYDEVICEADDED};
    // In this event `which` is a device index, not an instance id. The second joystick is thus
    // announced twice and must still be listed once.
    announcedAgain.jdevice.which = SDL_NumJoysticks() - 1;
    push(announcedAgain);
    pump();
    EXPECT_THAT(joystickNames(), testing::EndsWith("First, Second"));

    SDL_JoystickSetVirtualHat(first, 0, SDL_HAT_LEFTUP);
    // The second hat steers nothing: its down adds no "+40".
    SDL_JoystickSetVirtualHat(first, 1, SDL_HAT_DOWN);
    EXPECT_THAT(pump(), ElementsAre("+37", "+38"));
    SDL_JoystickSetVirtualHat(first, 0, SDL_HAT_RIGHTUP);
    EXPECT_THAT(pump(), ElementsAre("-37", "+39"));
    SDL_JoystickSetVirtualAxis(second, 1, 30000);
    EXPECT_THAT(pump(), ElementsAre("+40"));
    SDL_JoystickDetachVirtual(SDL_NumJoysticks() - 1);
    EXPECT_THAT(pump(), ElementsAre("-40"));
}

TEST_F(Sdl, JoystickButtonsAreKeys) {
    SDL_Joystick* joystick = plugIn("Pad");
    ASSERT_TRUE(joystick);
    for (int button = 0; button < 6; ++button) {
        SDL_JoystickSetVirtualButton(joystick, button, SDL_PRESSED);
    }
    // Button 2 types four keys, 83, 89, 79 and 84, and its release below lets go of the same four
    // in the same order.
    EXPECT_THAT(pump(), ElementsAre("+32", "+10", "+83", "+89", "+79", "+84", "+78", "+27", "+27"));
    SDL_JoystickSetVirtualButton(joystick, 2, SDL_RELEASED);
    EXPECT_THAT(pump(), ElementsAre("-83", "-89", "-79", "-84"));
}

TEST_F(Sdl, TheDeviceIsGivenBigEndianStereo) {
    constexpr size_t SampleCount = 2 * 8192;
    baseDir = MORVEK_TEST_SOUNDS_DIR;
    const auto track = Music::load(u"/stereo.ogg");
    // Played before the device opens, so that the recording begins with the first sample of the
    // track.
    track->play(1);
    initAudio();
    for (int32_t waits = 0; waits < 1000 && folder.read("heard.raw").size() < 2 * SampleCount; ++waits) {
        sleepMs(10);
    }
    shutdownAudio();

    // The device may play a buffer of silence before it is started.
    constexpr size_t BufferBytes = 2048 * 4;
    std::string bytes = folder.read("heard.raw");
    // The tone itself starts at zero, so the cut is rounded down to whole buffers of 8192 bytes: a
    // first sounding byte at 8195 cuts 8192 and leaves the phase intact. If everything is silent,
    // npos cuts the whole string.
    bytes.erase(0, bytes.find_first_not_of('\0') / BufferBytes * BufferBytes);
    std::vector<int16_t> heard;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // The high byte comes first, 0x12 0x34 making 0x1234. The casts to uint8_t keep a negative
        // char from spreading its sign over the other byte.
        heard.push_back(
            static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) << 8 | static_cast<uint8_t>(bytes[i + 1])));
    }
    EXPECT_LT(strayFromTones(heard, 440, 660), CodecStray);
}

TEST_F(Sdl, AnAudioDeviceThatWillNotOpenIsReported) {
    setenv("SDL_DISKAUDIOFILE", folder.path("missing/heard.raw").c_str(), 1);
    EXPECT_THAT(errorsDuring(initAudio),
                testing::ContainsRegex(
                    "SDL_OpenAudioDevice: .+\naudio no disponible: el juego seguira en silencio\n$"));
}

}  // namespace
