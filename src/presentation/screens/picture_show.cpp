/*
 * Runs a picture show as a state machine that moves on by one step for each painted frame.
 * paintPictureShow advances the state first and then draws from what it left in the PictureShow
 * fields. The picture fades in and stays until the player confirms; then darkness grows over it,
 * and finish puts the state back to SettingUp, so that the next call begins a new show.
 */
#include "presentation/screens/picture_show.h"

#include <algorithm>

#include "game/engine/game.h"
#include "game/frame/keyboard.h"
#include "game/frame/window.h"
#include "presentation/audio/music_manager.h"
#include "presentation/fading.h"

namespace {

constexpr float FadeStep = 0.01F;

JImage*& picture() {
    return PictureShow::pictures[PictureShow::pictureIndex];
}

void setUp() {
    PictureShow::running = true;
    PictureShow::pictures = JArr<JImage*>(PictureShow::pictureNames.length);
    PictureShow::pictureIndex = 0;
    PictureShow::alpha = 0;
    PictureShow::state = PictureShow::Loading;
}

void load() {
    PictureShow::state = PictureShow::FadingIn;
    printingExceptions([] { picture() = loadImage(PictureShow::pictureNames[PictureShow::pictureIndex]); });
    Game::music->fadeInTrack(MusicManager::originalTrack, MusicManager::FadeIn);
}

void finish() {
    PictureShow::running = false;
    picture() = nullptr;
    PictureShow::state = PictureShow::SettingUp;
}

void advance() {
    switch (PictureShow::state) {
    case PictureShow::SettingUp: setUp(); break;
    case PictureShow::Loading: load(); break;
    case PictureShow::FadingIn:
        if (fadeIn(PictureShow::alpha, FadeStep)) PictureShow::state = PictureShow::Showing;
        break;
    case PictureShow::Showing: break;
    case PictureShow::FadingOut:
        if (fadeOut(PictureShow::alpha, FadeStep)) PictureShow::state = PictureShow::FadingIn;
        break;
    case PictureShow::Closing:
        if (fadeToBlack(PictureShow::fadeLevel)) finish();
        break;
    }
}

/// As the largest square that fits.
void drawPicture(JGraphics& window, const Rect& area) {
    const int32_t side = std::min(area.width, area.height);
    const Translucent translucent(window, PictureShow::alpha);
    // In a window of 800 by 600 the side is 600, and the picture starts at x = 100 and y = 0.
    window.drawImageScaled(picture(), (area.width - side) / 2, (area.height - side) / 2, side, side);
}

}  // namespace

void J_e::classInit() {
    pictureNames = {u"laberinto.bin"};
    state = SettingUp;
    running = false;
}

bool J_e::paintPictureShow(JGraphics& window) {
    Game::framePeriod = Game::normalPeriod;
    Game::music->updateMusicFade();
    advance();

    const Rect area{0, 0, Game::frame->width, Game::frame->height};
    clear(window, area);
    // The first call ends in Loading with no picture in memory yet, so it leaves the window
    // cleared. After finish the picture is already null, and the false tells the caller to stop.
    if (!running || state == Loading) return running;
    drawPicture(window, area);
    if (state == Closing) drawDarkness(window, area, fadeLevel);

    // This also works during the fade-in. The darkness starts to grow with the next call's
    // advance.
    if (Keyboard::takeConfirmation()) {
        fadeLevel = 0;
        state = Closing;
        Game::music->fadeOutMusic(MusicManager::SlowFade);
    }
    return true;
}
