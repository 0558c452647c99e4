// The executables as a shell sees them: their files, their messages and their statuses.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "support/scratch_folder.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

/// `play` runs the installed program without a terminal. `interrupt` does so until it has painted a few
/// frames.
constexpr const char* Prelude = R"(
    export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy MORVEK_FRAMETIME=frames
    unset MORVEK_DIR
    play() { exec installed/program "$@" </dev/null >out 2>errors; }
    await() { for _ in $(seq 1200); do "$@" && return; sleep 0.05; done; return 1; }
    interrupt() {
        play "$@" &
        await test -e frames && sleep 0.3
        kill -INT $! && wait $!
    }
)";

class Process : public testing::Test {
protected:
    // The scripts call the program `installed/program` whatever its real name, so this must come
    // before any `run`. The sounds are copied beside it, the resources only linked.
    void install(const std::string& program) {
        std::filesystem::create_directory(folder.path("installed"));
        std::filesystem::copy_file(program, folder.path("installed/program"));
        std::filesystem::copy_file(MORVEK_TEST_SOUNDS_DIR "stereo.ogg", folder.path("installed/stereo.ogg"));
        std::filesystem::create_directory_symlink(MORVEK_BAKED_DIR "/res", folder.path("installed/res"));
    }

    /// Runs `script` one folder above the program, and gives its status.
    int run(const std::string& script, const std::string& shell = "bash") {
        // The prelude goes first so that the script can call its functions or define them anew.
        // `play` replaces its shell by `exec`, so the status is the program's own; in `interrupt`
        // that happens in the background, and `$!` is then the program itself.
        folder.write("script", Prelude + script);
        return WEXITSTATUS(std::system(("cd '" + folder.path() + "' && " + shell + " script").c_str()));
    }

    ScratchFolder folder;
};

class AnyProgram : public Process, public testing::WithParamInterface<const char*> {
protected:
    AnyProgram() { install(GetParam()); }
};

// GoogleTest allows only letters, digits and underscores in these names, so the program's file
// name must have no dot or dash.
const auto nameOfProgram = [](const auto& program) {
    return std::filesystem::path(program.param).filename().string();
};
INSTANTIATE_TEST_SUITE_P(Shell, AnyProgram, testing::Values(MORVEK_STAND_IN), nameOfProgram);
INSTANTIATE_TEST_SUITE_P(Game, AnyProgram, testing::Values(MORVEK_GAME), nameOfProgram);

TEST_P(AnyProgram, LogsBesideItselfTimesItsFramesAndEndsWellOnABreak) {
    EXPECT_EQ(run("interrupt -log -scale=1 -renderer=Software fullscreen"), 0);
    EXPECT_EQ(folder.read("errors"), "");
    // Only the start of the log is compared, because what follows "joystick: " depends on the
    // machine.
    EXPECT_THAT(
        folder.read("installed/MorvekTessaron.log"),
        StartsWith("MorvekTessaron 0.3\nrecursos: carpeta res/\n"
                   "ventana 320x208 (escala 1), pantalla completa\n"
                   "renderer pedido: Software\nrenderer abierto: software, sin aceleracion\njoystick: "));
    // The whole file must match: one line or more, each of three whole numbers, the third perhaps
    // negative, and a 0 or 1.
    EXPECT_THAT(folder.read("frames"), MatchesRegex("([0-9]+ [0-9]+ -?[0-9]+ [01]\n)+"));
}

TEST_P(AnyProgram, FailsWithoutAScreen) {
    // The setting before `play` overrides the prelude's dummy driver for this call alone.
    EXPECT_EQ(run("SDL_VIDEODRIVER=none play"), 1);
    EXPECT_THAT(folder.read("errors"), MatchesRegex("SDL_Init: .+\nno se pudo abrir la pantalla\n"));
}

class StandIn : public Process {
protected:
    StandIn() { install(MORVEK_STAND_IN); }
};

TEST_F(StandIn, FailsWhenItsSetUpThrows) {
    EXPECT_EQ(run("play fail"), 1);
    EXPECT_EQ(folder.read("errors"), "Excepcion: NullPointerException\n");
}

TEST_F(StandIn, TakesItsBaseDirectoryFromTheEnvironment) {
    // The relative path counts from the folder above the program, where the script runs, and the
    // directory is made before the start.
    EXPECT_EQ(run("mkdir elsewhere; MORVEK_DIR=elsewhere interrupt -log"), 0);
    EXPECT_TRUE(folder.has("elsewhere/MorvekTessaron.log"));
    EXPECT_FALSE(folder.has("installed/MorvekTessaron.log"));
}

TEST_F(StandIn, ReadsItsIconWhenStartedFromTheDesktop) {
    // The lines end in CRLF and the last has no ending at all, yet each must count: LANGUAGE shows
    // in the output, LOG in the log's existence, and SCALE in the window, 3 x 320 by 3 x 208.
    folder.write("installed/MorvekTessaron.info", "SCALE=3\r\nLANGUAGE=it\r\nLOG");
    EXPECT_EQ(run("interrupt"), 0);
    EXPECT_EQ(folder.read("out"), "it\n");
    EXPECT_THAT(folder.read("installed/MorvekTessaron.log"), HasSubstr("ventana 960x624 (escala 3)\n"));
}

TEST_F(StandIn, IgnoresItsIconWhenGivenArgumentsOrATerminal) {
    folder.write("installed/MorvekTessaron.info", "LOG\nLANGUAGE=fail\n");
    EXPECT_EQ(run("interrupt de"), 0);
    // `frames` is left from the run before and has to go, or `await` would return at once, before
    // this run has painted. `interrupt` looks `play` up when called, so it uses the new one, with
    // a terminal as input.
    EXPECT_EQ(run("rm frames; play() { exec installed/program </dev/ptmx >out 2>errors; }; interrupt"), 0);
    EXPECT_FALSE(folder.has("installed/MorvekTessaron.log"));
}

// If any xdotool step fails, the program is killed, so that `wait` cannot hang and its status is
// not 0.
TEST_F(StandIn, OpensARealWindowTakesItsInputAndExitsFromWithin) {
    // The X11 and D-Bus libraries never free some of what they allocate.
    const std::string script = R"sh(
        SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0 play -renderer=software &
        await test -e frames
        window=$(xdotool search --name '^Morvek Tessaron$')
        xdotool getwindowgeometry $window >geometry
        xdotool windowfocus --sync $window mousemove --sync --window $window 30 40 key F1 Escape || kill -KILL $!
        wait $!
    )sh";
    // The whole script runs within the virtual display, and `timeout` turns a hang into a failing
    // status after 120 seconds.
    EXPECT_EQ(run(script, "timeout 120 xvfb-run --auto-servernum bash"), 0) << folder.read("errors");
    EXPECT_THAT(folder.read("geometry"), HasSubstr("640x416"));
    // F1 gives a press and a release, but Escape only a press, as the program ends on it. Earlier
    // moves of the pointer may come before these lines.
    EXPECT_THAT(folder.read("out"), EndsWith("move 30,40 0\n+112\n-112\n+27\n"));
}

}  // namespace
