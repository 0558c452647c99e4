/*
 * Hands each frame to one screen and passes input on to the game. paint picks the picture show,
 * the explored map or the back buffer, and for the last paintBackBuffer picks between intro, end
 * screen, parchment, menu, spiral wipe and play. Screens draw at the picture's own size, and show
 * scales the result and centres it in the window. Whoever has had a look at the keys must mark
 * them as seen, or a short press would linger and act later.
 */
#include "game/frame/window.h"

#include <utility>

#include "game/engine/game.h"
#include "game/frame/game_step.h"
#include "game/frame/keyboard.h"
#include "game/frame/room_view.h"
#include "game/story/dialogue.h"
#include "game/world/fields.h"
#include "native/options.h"
#include "native/platform.h"
#include "presentation/audio/music_manager.h"
#include "presentation/drawing.h"
#include "presentation/screens/explored_map.h"
#include "presentation/screens/intro.h"
#include "presentation/screens/parchment.h"
#include "presentation/screens/pause_menu.h"
#include "presentation/screens/picture_show.h"
#include "presentation/screens/spiral_wipe.h"

namespace {

void leaveEndScreen() {
    Game::music->stopAndResetTrack();
    Game::endScreenShown = false;
    // Makes the next frame of play run a step at once, and that step answers the request for a new
    // game left by endGame.
    Game::stepDone = false;
    ScreenFade::fadeActive = ScreenFade::fadeRunning = false;
    // After a lost game nothing more is needed: the new game follows directly.
    if (Parchment::currentText != Parchment::finalText.get()) return;

    // A solved game ends in the picture show, after which all begins again.
    Game::pictureShowRunning = true;
    Intro::resetIntro();
    Parchment::startFirstText();
    Game::screenChanged = true;
}

/// Keeps the score, or the last page of a parchment, in the back buffer until Space.
void paintEndScreen() {
    // The press is taken only when no fade is on, so a second Space cannot start the fade again.
    if (!ScreenFade::isFading() && std::exchange(Keyboard::spacePressed, false)) {
        ScreenFade::fadeTo(ScreenFade::Black, 1);
        Game::music->fadeOutMusic(MusicManager::SlowFade);
    }
    // Asked again because the lines above may just have begun a fade, which is then drawn in this
    // same frame.
    if (!ScreenFade::isFading()) return;
    ScreenFade::drawFade(*Game::graphics);
    // drawFade may have finished the fade. With gameOver set, the screen is left without waiting
    // for the end.
    if (!ScreenFade::isFading() || Game::gameOver) leaveEndScreen();
}

void paintParchment() {
    // It looks at the keys only while the pen is moving.
    const bool looks = Parchment::parchmentState == Parchment::Writing;
    Parchment::paintParchment(*Game::roomGraphics, *Game::graphics);
    if (looks) Keyboard::markAllSeen();
}

void paintPlay() {
    if (std::exchange(Keyboard::escapeHeld, false)) Game::menuOpen = true;
    // These two are marked in every frame of play. The other keys are read by the step, so they
    // are marked only after one has run.
    Keyboard::markSeen(Key::Escape);
    Keyboard::markSeen(Key::Enter);

    // Steps run on odd counts, such as 7 and 9, and frame 8 only draws. A cleared stepDone forces
    // a step whatever the count.
    if (Game::logicCounter % 2 != 0 || !Game::stepDone) {
        runGameStep();
        Keyboard::markSeen(Key::Left);
        Keyboard::markSeen(Key::Right);
        // During a phrase Space counts as looked at only on a speech tick, so a short press
        // between two ticks waits for the next.
        if (!Dialogue::phraseShowing || Dialogue::isSpeechTick()) Keyboard::markSeen(Key::Space);
        // The step has just started the wipe. The room is not drawn, and the next frame goes to
        // stepSpiralWipe.
        if (SpiralWipe::running) return;
    }
    drawRoomView();
}

/// Gives the frame to the first of the screens that wants it.
void paintBackBuffer(JGraphics& graphics) {
    Game::graphics = &graphics;
    ++Game::paintCounter;
    Game::music->updateMusicFade();

    if (Intro::paintIntro(graphics)) {
        Game::stepDone = false;
    } else if (Game::endScreenShown) {
        paintEndScreen();
    } else {
        // Stands still during the intro and the end screen, unlike paintCounter.
        ++Game::logicCounter;
        // Parchment and play return early because they mark the keys themselves; marking
        // everything below would lose presses they have not read yet.
        if (Parchment::parchmentState != Parchment::Idle) return paintParchment();
        if (Game::menuOpen) {
            PauseMenu::runPauseMenu();
        } else if (SpiralWipe::running) {
            SpiralWipe::stepSpiralWipe(graphics);
        } else {
            return paintPlay();
        }
    }
    Keyboard::markAllSeen();
}

}  // namespace

void J_ZE::classInit() {
    titles = {u"Morvek Tessaron",    u"The Morvek Tessaron", u"Il Morvek Tessaron",
              u"Le Morvek Tessaron", u"Der Morvek Tessaron", u"The Morvek Tessaron"};
}

std::unique_ptr<Window> J_ZE::create(Game& game) {
    auto window = std::make_unique<Window>();
    window->initCursor();
    // Not owned: the game has to outlive the window's use of it.
    window->game = &game;
    game.initGame();
    // Only after initGame, so that frames are not enabled for a game still being set up.
    Game::framesEnabled = true;
    Game::scale = windowScale;
    window->width = windowScale * PictureWidth;
    window->height = windowScale * PictureHeight;
    return window;
}

void J_ZE::paint(JGraphics& graphics) {
    const bool pictureFillsWindow =
        width == Game::scale * PictureWidth && height == Game::scale * PictureHeight;
    // The first paints do nothing but clear. Later, clearing is needed only when the picture
    // leaves margins, which show does not touch.
    if (paintsToSkip > 0 || !pictureFillsWindow) clear(graphics, {0, 0, width, height});
    if (paintsToSkip > 0) {
        --paintsToSkip;
        return;
    }

    // Taken before a screen is chosen, so F1 works in all of them.
    if (std::exchange(Keyboard::f1Held, false)) toggleFullscreen();
    if (!ExploredMap::hasMaterials()) Game::mapViewOpen = false;

    if (Game::pictureShowRunning) {
        Game::pictureShowRunning = PictureShow::paintPictureShow(graphics);
        Keyboard::markAllSeen();
    } else if (Game::mapViewOpen) {
        ExploredMap::paintExploredMap(friar(), game->mapGraphics);
        // The map goes over the last game picture. The world stands still meanwhile, because only
        // paintBackBuffer runs steps.
        show(game->backBuffer, graphics);
        show(game->mapImage, graphics);
        Keyboard::markAllSeen();
    } else {
        paintBackBuffer(game->backGraphics);
        show(game->backBuffer, graphics);
    }
}

void J_ZE::show(JImage& picture, JGraphics& graphics) const {
    const int32_t right = marginX() + Game::scale * PictureWidth;
    const int32_t bottom = marginY() + Game::scale * PictureHeight;
    graphics.drawImageRegion(&picture, marginX(), marginY(), right, bottom, 0, 0, PictureWidth,
                             PictureHeight);
}

int32_t J_ZE::marginX() const {
    return (width - Game::scale * PictureWidth) / 2;
}

int32_t J_ZE::marginY() const {
    return (height - Game::scale * PictureHeight) / 2;
}

void J_ZE::toggleFullscreen() {
    ::toggleFullscreen();
    // Kept in step by flipping, so each change of mode has to go through this method.
    fullscreen = !fullscreen;
}

int32_t J_ZE::framePeriod() const {
    return Game::framePeriod;
}

int32_t J_ZE::currentScreen() const {
    return Game::currentScreen;
}

void J_ZE::keyPressed(const JKeyEvent& event) {
    Keyboard::keyPressed(event);
}

void J_ZE::keyReleased(const JKeyEvent& event) {
    Keyboard::keyReleased(event);
}

void J_ZE::mouseMoved(const JMouseEvent& event) {
    setCursor(Game::keyboardControl ? ArrowCursor
                                    : Game::clickQuadrant(toLogicalX(event), toLogicalY(event)));
}

void J_ZE::mousePressed(const JMouseEvent& event) {
    // With other buttons gone, the flag passed on below tells right from left.
    if (event.button != MouseButton::Left && event.button != MouseButton::Right) return;
    Game::mousePressed(toLogicalX(event), toLogicalY(event), event.button == MouseButton::Right);
}

void J_ZE::mouseReleased(const JMouseEvent& /*event*/) {
    Game::mouseReleased();
}

void J_ZE::initCursor() {
    constexpr int32_t HotSpot = 8;
    if (JImage* cursor = loadImage(u"cursor.png")) {
        buildCursors(cursor->currentPixels(), cursor->width, cursor->height, HotSpot, HotSpot);
    }
}

void J_ZE::setCursor(int32_t shape) {
    setCursorShape(shape);
}

int32_t J_ZE::toLogicalX(const JMouseEvent& event) const {
    // Undoes what show does: with a margin of 180 and a scale of 2, a click at 300 lands on 60 in
    // the picture.
    return (event.x - marginX()) / Game::scale;
}

int32_t J_ZE::toLogicalY(const JMouseEvent& event) const {
    return (event.y - marginY()) / Game::scale;
}

JObj* J_ZE::getField(const char* key) {
    return getByKey(key, {{"f", game}});
}

bool J_ZE::setField(const char* key, int32_t value) {
    return setByKey(key, value,
                    {{"a", fullscreen}, {"b", width}, {"c", height}, {"e", spareFlag}, {"j", paintsToSkip}});
}
