#include "game/cast/blind_monk.h"

#include "game/cast/novice.h"
#include "game/cast/stage.h"
#include "game/story/progress.h"
#include "game/world/doors.h"
#include "game/world/objects.h"
#include "presentation/overlays/clues.h"

namespace {

using enum BlindMonk::PlaceNumber;
using enum BlindMonk::State;

constexpr int32_t ToBlindMonk = Destination::to(Who::BlindMonk);

constexpr Position BookOnTheTable{20, 105, 27};
constexpr Place FriarByTheLibraryDoor{East, 72, 36, 24};
constexpr Place NoviceByTheLibraryDoor{East, 70, 36, 24};

/// Failed attempts after which the novice is taken to be standing in the friar's way.
constexpr int32_t Stuck = 10;
/// Steps from his last words in the hidden room until the light goes out.
constexpr int32_t SnatchTime = 40;

// Lines that the friar crosses as he flees.
constexpr int32_t PastTheBodyX = 20;
constexpr int32_t OutOfTheFireY = 56;
constexpr int32_t MiddleOfTheKeepX = 55;

constexpr int32_t FlameColour = 0xF04000;
// Changes of alpha for each frame.
constexpr int32_t Flash = 4;
constexpr int32_t Fade = 2;
constexpr int32_t SlowFade = 1;

/// Frames for which each closing picture shows; it begins to fade when fewer than `PictureFade` are left.
constexpr int32_t PictureLength = 600;
constexpr int32_t PictureFade = 200;

void sendNoviceToHim() {
    Novice::sceneControl = true;
    novice().destination = ToBlindMonk;
}

/// A friar with bare hands lives for as long as the old man talks.
void letThePoisonWork() {
    if (Game::gameOver) return;
    const bool reprieved = Dialogue::phraseShowing && !Game::showsScreen(Screen::LibrarySouthEast);
    Objects::frameCounter = reprieved ? 1 : Objects::PoisonTime - 1;
}

/// Puts out the light and is gone with the book.
void snatchTheBook(Entity& self) {
    Game::clearView();
    Game::screenLit = false;
    friar().carried.remove(Item::Book);
    Objects::drawObjectIcons(friar().carried);
    Objects::placeObject(Item::Book, Objects::OutOfPlay);
    Friar::giveControlToPlayer();
    // Half the oil is left for the chase, and there will be no warning.
    Clock::lampOil = Clock::OilWhenLow + 1;
    self.destination = FireRoom;
    self.state = Fleeing;
}

/// Receives the friar behind the mirror and hands him the poisoned book.
void offerTheBook(Entity& self) {
    switch (self.state) {
    case Waiting:
        self.destination = HiddenRoom;
        if (!Game::showsScreen(Screen::HiddenRoom)) return;
        Friar::sendFriarTo(FriarPlace::HiddenRoom);
        Progress::setProgressBit11();
        Dialogue::forceSay(Phrase::IWasExpectingYou);
        playIncidentalMusic();
        self.state = Greeting;
        return;
    case Greeting:
        Novice::sceneControl = false;
        if (friar().blockedCount > Stuck) sendNoviceToHim();
        if (Dialogue::phraseShowing) return;
        Objects::placeObject(Item::Book, BookOnTheTable);
        self.state = OfferingTheBook;
        return;
    case OfferingTheBook:
        Game::planThisTick = false;
        if (!friar().carried.has(Item::Book)) return;
        Dialogue::say(Phrase::ReadTheBook);
        self.state = WatchingHimRead;
        return;
    case WatchingHimRead:
        if (!friar().carried.has(Item::Gloves)) return letThePoisonWork();
        sayNext(self, Phrase::TheGloves, SeeingTheGloves);
        return;
    case SeeingTheGloves:
        Game::planThisTick = false;
        if (sayNext(self, Phrase::TooLate, Snatching)) BlindMonk::finaleCounter = 0;
        return;
    case Snatching:
        if (++BlindMonk::finaleCounter >= SnatchTime) snatchTheBook(self);
        return;
    }
}

void setTheLibraryAlight() {
    Friar::sendFriarTo(FriarPlace::OutOfTheFire);
    Game::clearCommandsOf(Who::Novice);
    Sprite::startFire();
    Game::screenLit = true;
    Game::invalidateView();
    ScreenFade::fadeFrom(FlameColour, Flash);
    Dialogue::say(Phrase::FireSpreads);
    Doors::lockDoor5();
}

/// Is run to earth at the far end of the maze, eats the book and knocks the lamp over.
void destroyTheBook(Entity& self) {
    switch (self.state) {
    case Fleeing:
        if (!Game::showsScreen(Screen::FireRoom)) return;
        Game::spriteOf(self).visible = true;
        if (self.reached != FireRoom || !Game::playerNear()) return;
        sendNoviceToHim();
        Clues::showClueAnimation(Clues::EatingTheBook);
        self.state = Cornered;
        return;
    case Cornered:
        if (Clues::clueFramesLeft() > 0) return;
        Dialogue::forceSay(Phrase::EatingTheBook);
        self.state = EatingTheBook;
        return;
    case EatingTheBook:
        if (novice().hasArrived()) Friar::sendFriarTo(ToBlindMonk);
        if (Dialogue::phraseShowing) return;
        ScreenFade::fadeTo(FlameColour, Flash);
        self.state = LampFalls;
        return;
    case LampFalls:
        if (ScreenFade::isFading()) return;
        setTheLibraryAlight();
        self.state = FireCatches;
        return;
    }
}

/// Cuts to the door of the library, and opens every door on the way out.
void cutToTheWayOut() {
    ScreenFade::fadeFrom(ScreenFade::Black, Fade);
    Game::clearCommandsOf(Who::Friar);
    Game::clearCommandsOf(Who::Novice);
    put(Who::Friar, FriarByTheLibraryDoor);
    put(Who::Novice, NoviceByTheLibraryDoor);
    Friar::sendFriarTo(FriarPlace::KeepPorch);
    Novice::sceneControl = false;
    Doors::lockDoor5();
    Game::doorAccess = Passes::everything();
}

/// The friar and the novice get out of the burning keep.
void escapeTheFire(Entity& self) {
    switch (self.state) {
    case FireCatches:
        if (friar().x > PastTheBodyX) Novice::sceneControl = false;
        if (ScreenFade::isFading()) return;
        ScreenFade::stopFade();
        self.state = FireSpreads;
        return;
    case FireSpreads:
        if (friar().y <= OutOfTheFireY) return;
        ScreenFade::fadeTo(ScreenFade::Black, Fade);
        fadeMusicOut();
        self.state = LeavingTheMaze;
        return;
    case LeavingTheMaze:
        if (ScreenFade::isFading()) return;
        cutToTheWayOut();
        self.state = LeavingTheLibrary;
        return;
    case LeavingTheLibrary:
        if (friar().x < KeepEastWall) return;
        Dialogue::say(Phrase::LibraryIsLost);
        self.state = CrossingTheKeep;
        return;
    case CrossingTheKeep:
        if (friar().x > MiddleOfTheKeepX) return;
        Dialogue::say(Phrase::CeilingWillFall);
        self.state = ReachingThePorch;
        return;
    case ReachingThePorch:
        if (!friar().hasArrived()) return;
        ScreenFade::fadeTo(ScreenFade::Black, SlowFade);
        Dialogue::say(Phrase::LetUsLeave);
        self.state = BeforeTheBlaze;
        return;
    }
}

void fadeInPicture(Entity& self, Clues::Animation picture, int32_t nextState) {
    if (ScreenFade::isFading()) return;
    ScreenFade::fadeFrom(ScreenFade::Black, Fade);
    Clues::showClueAnimation(picture, PictureLength);
    self.state = nextState;
}

void fadeOutPicture(Entity& self, int32_t nextState) {
    if (Clues::clueFramesLeft() >= PictureFade) return;
    ScreenFade::fadeTo(ScreenFade::Black, Fade);
    self.state = nextState;
}

/// Two pictures, and the game is won.
void showTheEnding(Entity& self) {
    switch (self.state) {
    case BeforeTheBlaze: return fadeInPicture(self, Clues::BurningKeep, WatchingTheBlaze);
    case WatchingTheBlaze: return fadeOutPicture(self, BeforeTheDeparture);
    case BeforeTheDeparture: return fadeInPicture(self, Clues::Departure, Departing);
    case Departing: return fadeOutPicture(self, LastFade);
    case LastFade:
        if (ScreenFade::isFading()) return;
        Game::gameOver = Game::solved = true;
        self.state = Finished;
        return;
    }
}

}  // namespace

void J_pb_j::classInit() {
    places = makePlaces({
        {Dormitory, {East, 188, 21, 2}},
        {FireRoom, {East, 18, 36, 24}},
        {Scriptorium, {East, 61, 51, 15}},
        {HiddenRoom, {North, 20, 107, 24}},
    });
}

void J_pb_j::placeAtStart(Entity& self) {
    takeOpeningPlace(self, places, {.costume = Costume::BlindMonk, .passes = MonksPasses});
    finaleCounter = 0;
}

void J_pb_j::think(Entity& self) {
    // On the first day it is the assistant librarian's script that steers him.
    if (!isFreeToAct(self) || Clock::day < 6) return;

    if (self.state < Fleeing) return offerTheBook(self);
    if (self.state < FireCatches) return destroyTheBook(self);
    if (self.state < BeforeTheBlaze) return escapeTheFire(self);
    showTheEnding(self);
}

void J_pb_j::appear() {
    enter(Who::BlindMonk, places.row(HiddenRoom));
}
