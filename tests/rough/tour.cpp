/*
 * Takes a started game through its screens by setting its state directly instead of playing. Each
 * stop sets what it needs, runs a few frames and leaves the game ready for the next, so the order
 * in tourTheGame matters. The focus is the path of one resource, and whatever uses it is shown or
 * heard for longer.
 */
#include "rough/tour.h"

#include "game/cast/abbot.h"
#include "game/cast/friar.h"
#include "game/engine/game.h"
#include "game/story/dialogue.h"
#include "game/world/camera.h"
#include "game/world/objects.h"
#include "native/events.h"
#include "native/frame_loop.h"
#include "native/input.h"
#include "playthrough/bot/landmarks.h"
#include "presentation/audio/ambience.h"
#include "presentation/audio/music_manager.h"
#include "presentation/audio/sounds.h"
#include "presentation/overlays/clues.h"
#include "presentation/overlays/weather.h"
#include "presentation/screens/intro.h"
#include "presentation/screens/parchment.h"
#include "presentation/screens/spiral_wipe.h"
#include "rough/trials.h"
#include "support/headless.h"

namespace {

constexpr Place Outdoors = Friar::AtTheGate;
constexpr Place InChurch = Landmark::Stall;
constexpr Place InTheOssuary{East, 110, 34, 10};
constexpr Place InTheLibrary = Landmark::InTheLibrary;

void frames(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        runFramePass();
        // Sound is drawn along with the frames, a little after each pass.
        Headless::pullAudio(64);
    }
}

void tap(Key::Code key) {
    dispatchKey(key, 0, true);
    dispatchKey(key, 0, false);
    // Press and release are both sent before the first of these passes.
    frames(2);
}

bool isNamed(const std::string& focus, const jstring& name, const std::string& extension) {
    // The slash makes the whole file name count: sound/campanas.ogg matches campanas, but not a
    // mere ending such as panas.
    return focus.ends_with(toUtf8(u"/" + name) + extension);
}

void listen() {
    constexpr int32_t TenSeconds = 441'000;
    Headless::pullAudio(TenSeconds);
}

void leafThroughIntro() {
    frames(2 + 2);
    // Set by hand, so that the tour need not wait for the intro to get here.
    Intro::state = Intro::LoadingMusic;
    frames(1);
    while (Intro::slideIndex != Intro::Prompt) {
        Intro::nextSlide();
        frames(1);
    }
    Intro::running = false;
}

/// A damaged text is written to its end, however it gets there.
void readParchment(bool whole) {
    constexpr int32_t Longest = 200'000;
    // These frames are painted in any case, before drawing is suppressed for a full reading.
    frames(8);
    Game::roomImage->suppressDrawing = Game::game->backBuffer.suppressDrawing = whole;
    // Unless the whole is wanted, the loop is not entered, and the parchment is put away half
    // written.
    for (int32_t frame = 0; whole && Parchment::parchmentState != Parchment::Idle && !Game::endScreenShown;
         ++frame) {
        demand(frame < Longest, "the parchment has no end");
        runFramePass();
    }
    Game::roomImage->suppressDrawing = Game::game->backBuffer.suppressDrawing = false;
    Parchment::parchmentState = Parchment::Idle;
    Game::endScreenShown = false;
}

void visit(const Place& place, int32_t hourOfWeek) {
    // Hours count from 0 and days from 1, so HoursPerDay is the first hour of day 2.
    Clock::day = hourOfWeek / HoursPerDay + 1;
    // Both are set alike, so that the jump leaves no difference between the hour and the last one
    // handled.
    Clock::hour = Clock::lastHourHandled = static_cast<Hour>(hourOfWeek % HoursPerDay);
    Entity::placeCharacter(friar(), place);
    Entity::placeCharacter(novice(), {place.orientation, place.x + 2, place.y, place.height});
    Camera::reset();
    frames(4);
}

int32_t worstHour(const auto& percentByHour) {
    // Of several equal hours the first is taken.
    return static_cast<int32_t>(std::ranges::max_element(percentByHour) - percentByHour.begin());
}

int32_t fairHour(bool afterDark) {
    // There is no upper bound, so the tables must hold a dry hour of either kind.
    for (int32_t hour = numberOf(Hour::Terce);; ++hour) {
        // Night is the first hour of a day and its Compline.
        const bool dark = hour % HoursPerDay == 0 || hour % HoursPerDay == numberOf(Hour::Compline);
        const bool dry = RainLayer::rainPercentByHour[hour] + SnowLayer::snowPercentByHour[hour] == 0;
        if (dry && dark == afterDark) return hour;
    }
}

void walkRound(const std::string& focus) {
    const int32_t night = fairHour(true);
    const std::pair<Place, int32_t> stops[] = {
        {Outdoors, fairHour(false)},
        {Outdoors, worstHour(RainLayer::rainPercentByHour)},
        {Outdoors, worstHour(SnowLayer::snowPercentByHour)},
        {Outdoors, worstHour(FogLayer::fogPercentByHour)},
        {Outdoors, night},
        {InChurch, night},
        {InTheOssuary, night},
        {InTheLibrary, HoursPerDay},
    };
    novice().carried.add({Item::Lamp, Item::MapMaterials});
    for (const auto& [place, hour] : stops) {
        visit(place, hour);
        // The names are counted from Rain, so a loop has to be playing at every stop.
        const int32_t loop = Game::game->ambience->currentAmbient - Ambience::Rain;
        if (isNamed(focus, Ambience::ambientNames[loop], ".ogg")) listen();
    }
    Sprite::startFire();
    visit(InTheLibrary, HoursPerDay);
    // Put out before the last visit, so that the tour does not go on with the library burning.
    Sprite::fireBurning = false;
    visit(Outdoors, HoursPerDay);
}

void showOverlays(const std::string& focus) {
    // The abbot is asleep, and the camera about to leave the friar.
    Entity& abbot = character(Who::Abbot);
    abbot.state = Abbot::Asleep;
    abbot.reached = abbot.destination = Abbot::OwnCell;
    Abbot::cameraHold = true;
    Clues::hintIndex = 0;
    Dialogue::forceSay(Phrase::AbbotsWelcome);
    for (int32_t index = 0; index < Clues::animationNames.length; ++index) {
        // Compared by name, so a focus that is no animation shows none.
        if (isNamed(focus, Clues::animationNames[index], ".gif")) {
            Clues::showClueAnimation(static_cast<Clues::Animation>(index));
        }
    }
    frames(4);
    // Enter also leaves the map view and Escape the menu, so the second tap of each clears the way
    // for what follows.
    for (const Key::Code key : {Key::Enter, Key::Enter, Key::Escape, Key::Escape}) tap(key);
}

void soundEverything(const std::string& focus) {
    for (int32_t clip = 0; clip < Sounds::clipNames.length; ++clip) {
        Sounds::playSound(clip);
        // Heard before the clip is stopped, or there would be nothing left of it to play.
        if (isNamed(focus, Sounds::clipNames[clip], ".ogg")) listen();
        Sounds::stopSound(clip);
    }
    for (int32_t track = 0; track < MusicManager::trackCount; ++track) {
        Game::music->fadeInTrack(track, MusicManager::FadeIn);
        // One pass for each track, whether or not it is the focus.
        frames(1);
        if (isNamed(focus, MusicManager::trackNames[track], ".ogg")) listen();
    }
}

void endTheGame(bool solved) {
    // showOverlays forced a phrase, which may still be showing.
    Dialogue::phraseShowing = false;
    Game::gameOver = true;
    Game::solved = solved;
    frames(4);
}

}  // namespace

void tourTheGame(const std::string& focus) {
    leafThroughIntro();
    readParchment(focus.ends_with("pergamino1") || focus == "letras");
    frames(2);
    SpiralWipe::running = false;
    walkRound(focus);
    showOverlays(focus);
    soundEverything(focus);

    endTheGame(false);
    // The first ending may leave these set, and readParchment stops at once when it finds the end
    // screen shown.
    Game::endScreenShown = Game::newGameRequested = false;
    endTheGame(true);
    readParchment(focus.ends_with("pergamino2"));
    // Comes last, as nothing here takes it back.
    Game::pictureShowRunning = true;
    frames(4);
}
