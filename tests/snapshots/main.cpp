// Plays its way to every screen and overlay in one language, and writes what the window shows as PNG files,
// to be looked at.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "common/picture.h"
#include "game/cast/abbot.h"
#include "game/cast/friar.h"
#include "game/cast/novice.h"
#include "game/engine/characters.h"
#include "game/frame/keyboard.h"
#include "game/story/dialogue.h"
#include "game/story/phrases.h"
#include "game/world/camera.h"
#include "game/world/doors.h"
#include "native/frame_loop.h"
#include "presentation/audio/music_manager.h"
#include "presentation/overlays/clues.h"
#include "presentation/overlays/developer_panel.h"
#include "presentation/overlays/halos.h"
#include "presentation/screens/explored_map.h"
#include "presentation/screens/intro.h"
#include "presentation/screens/parchment.h"
#include "presentation/screens/pause_menu.h"
#include "presentation/screens/picture_show.h"
#include "presentation/screens/spiral_wipe.h"
#include "support/game_fixture.h"

namespace {

constexpr const char* Usage = "usage: snapshots LANGUAGE FOLDER\n";

// Uses the test fixture as a plain object, with no test runner. The methods that take pictures
// share one running game and leave it in a state the next one counts on, so they are not
// independent.
class Photographer : public InGame {
public:
    Photographer(std::string language, std::filesystem::path into)
        : language_(std::move(language)), folder_(std::move(into)) {}

    // The base class leaves this pure virtual, so it must be defined before an object can be made.
    // The work is in takeAll.
    void TestBody() override {}

    // The order matters. The intro starts a game and the parchment follows in it, then quits; play
    // starts a second one, which the menu and the screens go on using. The last method quits that
    // and starts a third for the picture show.
    void takeAll() {
        intro();
        parchment();
        play();
        menu();
        screens();
    }

private:
    // Copies the frame as it stands and runs none itself, so callers must let the game paint
    // first. A pixel holds red, green and blue from bit 16 down: 0x123456 becomes 0x12, 0x34 and
    // 0x56, with alpha always opaque.
    void snap(const std::string& name) const {
        const int32_t width = screenImage->width;
        const auto picture = tools::rasterOf(width, screenImage->height, [&](int x, int y) {
            const uint32_t pixel = screenImage->pixels[y * width + x];
            return tools::Rgba{static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
                               static_cast<uint8_t>(pixel), 0xFF};
        });
        // A picture that cannot be written is reported and the remaining ones are still taken.
        try {
            tools::writePng(folder_ / (language_ + "-" + name + ".png"), picture);
        } catch (const std::exception& failure) {
            std::cerr << failure.what() << '\n';
        }
    }

    /// Runs frames until `done` holds, at most `limit` of them.
    static void until(const std::function<bool()>& done, int32_t limit = 5000) {
        // The condition is tested before each frame, so none runs when it holds already. Reaching
        // the limit is not reported: the caller goes on and photographs whatever is there.
        for (int32_t i = 0; i < limit && !done(); ++i) frames();
    }

    /// Takes that line of the menu's list on show.
    static void choose(int32_t line) {
        if (!Game::menuOpen) tap(Key::Escape);
        // Presses Down at most once for each line of the list, so a line the cursor never reaches
        // cannot keep this going for ever. The key is held across a frame, and the cursor is
        // looked at again after its release.
        for (int32_t tries = 0; tries < PauseMenu::currentList->length && PauseMenu::cursor != line;
             ++tries) {
            press(Key::Down);
            frames();
            release(Key::Down);
        }
        tap(Key::Enter);
        frames();
    }

    // The fixture puts its own defaults, a language among them, in front of these, so this
    // language comes last.
    std::vector<std::string> arguments() const { return {language_}; }

    void intro() {
        start(arguments());
        for (int32_t slide = 0; slide < Intro::SlideCount; ++slide) {
            until([slide] { return Intro::slideIndex == slide && Intro::state == Intro::Holding; });
            frames();
            snap("intro-" + std::to_string(slide));
            // Slide 0 gets no key: the next round simply waits for slide 1. From then on Space is
            // tapped as soon as the picture is taken.
            if (slide > 0) tap(Key::Space);
        }
        tap(Key::Space);
        frames(30);
        snap("intro-closing");
        until([] { return !Intro::running; });
    }

    void parchment() {
        press(Key::Ctrl);
        frames(400);
        release(Key::Ctrl);
        snap("parchment-writing");
        press(Key::Ctrl);
        // Waits for the page to turn with a limit of 100000 frames, as the default of 5000 would
        // give up sooner. Ctrl stays down for the whole wait.
        until([] { return Parchment::parchmentState == Parchment::TurningPage; }, 100000);
        release(Key::Ctrl);
        frames(60);
        snap("parchment-turning");
        quit();
    }

    // Puts the friar at a place and time, with the view on him. Both camera indices and the
    // followed character are set together so that they agree, and before followScreen, which comes
    // after the friar has been moved.
    static void visit(const Place& place, int32_t day, Hour hour) {
        setHour(day, hour);
        put(Who::Friar, place);
        Camera::followedIndex = Camera::chosenIndex = Who::Friar;
        Game::followed = &friar();
        Game::followScreen();
        Game::invalidateView();
    }

    void play() {
        startPlaying(arguments());
        frames(20);
        snap("play-gate");
        dialogue();

        clearStage();
        // The friar's page was on show when the last picture was taken, so the dialogue is cut off
        // here before the weather pictures.
        Dialogue::phraseShowing = Dialogue::phraseListActive = false;
        Friar::giveControlToPlayer();
        visit(Friar::AtTheGate, 2, Hour::Terce);
        frames(40);
        snap("weather-rain");
        visit(Friar::AtTheGate, 3, Hour::Prime);
        frames(40);
        snap("weather-snow-fog");
        visit({North, 169, 36, 2}, 1, Hour::Compline);
        frames(40);
        snap("halos-compline");
        Friar::takeControlFromPlayer();
        frames(40);
        snap("view-frame-bars");
        Friar::giveControlToPlayer();
        frames(40);

        DeveloperPanel::panelOn = true;
        visit(Friar::AtTheGate, 1, Hour::Sext);
        frames(10);
        snap("developer-panel");
        DeveloperPanel::panelOn = false;

        Clues::showClueAnimation(Clues::TheWell, 100);
        frames(30);
        snap("clue-corner");
        Clues::showClueAnimation(Clues::BurningKeep, 100);
        frames(30);
        snap("clue-full");
        Clues::resetClueAnimation();

        character(Who::Abbot).state = Abbot::Asleep;
        // Making the place reached equal to the destination makes the abbot count as having
        // arrived, which the camera looks for at sext.
        character(Who::Abbot).reached = character(Who::Abbot).destination;
        // At sext the camera means to turn to the abbot, who has come to table elsewhere, and waits a while
        // first.
        visit(Friar::AtTheGate, 1, Hour::Sext);
        Game::cameraDelay = 0;
        frames(2);
        snap("icons");
        character(Who::Abbot).state = 0;
        // At sext, an abbot who has come to his place at table would keep the camera.
        character(Who::Abbot).reached = 0;
        // Undoes any turn to the abbot that the camera chose during the frames above.
        Camera::chosenIndex = Who::Friar;

        Sprite::startFire();
        visit({North, 169, 36, 2}, 6, Hour::Sext);
        frames(60);
        snap("weather-fire");
        // The fire is put out and the friar sent back to day 1, so that the door pictures come
        // without it.
        Sprite::fireBurning = false;
        visit(Friar::AtTheGate, 1, Hour::Sext);
        frames(10);

        doors();

        SpiralWipe::startWhiteSpiralWipe();
        // Stops part of the way through the wipe for the picture. The wait after it lets the wipe
        // run out, since the menu is opened next.
        until([] { return SpiralWipe::sideCount >= 60; });
        snap("spiral-wipe");
        until([] { return !SpiralWipe::running; });
        frames(4);
    }

    /// A full page of the abbot's welcome, and then one of the friar's. The panel shows a page whole at once.
    static bool fullPageShows(int32_t speaker) {
        return Dialogue::speaker == speaker && Dialogue::panelLineCount == Dialogue::LinesPerPage;
    }
    void dialogue() const {
        Dialogue::forceSay(Phrase::AbbotsWelcome);
        // In play only one frame of two steps the world, so a page can be complete before it has
        // been painted. The single frame after each wait gives it time to show.
        until([] { return fullPageShows(3); });
        frames();
        snap("dialogue-abbot");
        until([] { return fullPageShows(0); });
        frames();
        snap("dialogue-friar");
    }

    /// The first door of each kind that has a picture, shut and then open, with the friar beside it.
    void doors() const {
        constexpr int32_t PicturedKinds = 5;
        for (int32_t kind = 0; kind < PicturedKinds; ++kind) {
            // Relies on every kind from 0 to 4 having a door, since the search result is used
            // directly. It is a reference, so opening it below changes the game's own door.
            Entity& door = *std::ranges::find(Doors::doors, kind, &Entity::doorKind);
            // The step vector a quarter turn from the door's orientation leads sideways from it.
            // With a step of dx 0 and dy 1, a door at x 100 and y 50 puts the friar at x 100 and y
            // 53.
            const Offset aside = Game::stepVectors.row(turned(door.orientation, QuarterRight));
            visit({door.orientation, door.x + 3 * aside.dx, door.y + 3 * aside.dy, door.height}, 1,
                  Hour::Terce);
            frames(6);
            const std::string name = "door-" + std::to_string(kind);
            // The picture comes before the flip, so the first shows the door as it was and the
            // second the other state. The second flip puts it back.
            for (const char* state : {"-as-found", "-swung"}) {
                snap(name + state);
                door.open = !door.open;
                // Changing the flag does not move the picture by itself: the sprites are placed
                // again and the view is made invalid before the frames run.
                Doors::placeDoorSprites();
                Game::invalidateView();
                frames(6);
            }
        }
    }

    void menu() {
        tap(Key::Escape);
        frames(2);
        snap("menu");
        choose(PauseMenu::Save);
        snap("menu-save-empty");
        // The list on show is now the one for saving, so 2 here and 5 below are lines of that
        // list. The clock is changed between the two saves, so that they differ when the list for
        // loading is photographed.
        choose(2);
        setHour(4, Hour::Vespers);
        choose(PauseMenu::Save);
        choose(5);
        choose(PauseMenu::Load);
        snap("menu-load");
        tap(Key::Escape);
        frames(4);
    }

    void screens() {
        // Every object at once, on the scoreboard.
        const Items before = friar().carried;
        friar().carried = Items::upTo(Item::Cloth);
        // The carried objects were changed behind the game's back, so a redraw is asked for here,
        // and again once the old ones are restored.
        Game::redrawPending = true;
        frames(4);
        snap("score-objects");
        friar().carried = before;
        Game::redrawPending = true;
        frames(4);

        novice().carried.add(Item::MapMaterials);
        // Marks cells 0, 3, 6 and so on, which leaves two unmarked after each, so the map has both
        // kinds to show.
        for (int32_t cell = 0; cell < ExploredMap::visited.length; cell += 3)
            ExploredMap::visited[cell] = true;
        tap(Key::Enter);
        frames(4);
        snap("map-ground-floor");
        tap(Key::Enter);
        frames(4);

        Game::gameOver = true;
        until([] { return Game::endScreenShown; });
        frames(4);
        snap("score");
        // The game is over by now, so the picture show needs a new one.
        quit();

        startPlaying(arguments());
        Game::music->loadTracks();
        Game::pictureShowRunning = true;
        until([] { return PictureShow::state == PictureShow::Showing; });
        frames(4);
        snap("picture-show");
        quit();
    }

    std::string language_;
    std::filesystem::path folder_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << Usage;
        return EXIT_FAILURE;
    }
    // Makes missing parents too, and accepts a folder that is there already. A failure throws
    // before any picture is taken.
    std::filesystem::create_directories(argv[2]);
    Photographer photographer(argv[1], argv[2]);
    photographer.takeAll();
    return EXIT_SUCCESS;
}
