/*
 * Runs the girl's nights as a chain of states stepped by think, which does nothing outside
 * Hour::Night or while she is away. On night 4 her state climbs from 0 to 6 in order, and each
 * case waits for something to finish or acts once and moves on. The scene also directs the friar
 * and the novice, so the control it takes has to be handed back in takeHerLeave. On other nights
 * she simply heads for the barn.
 */
#include "game/cast/girl.h"

#include "game/cast/novice.h"
#include "game/cast/stage.h"
#include "presentation/audio/music_manager.h"
#include "presentation/audio/sounds.h"
#include "presentation/overlays/clues.h"
#include "presentation/screens/spiral_wipe.h"

namespace {

using enum Girl::PlaceNumber;

enum KitchenState : int32_t {
    Pilfering = 0,
    Overheard = 1,
    Approached = 2,
    Found = 3,
    Beheld = 4,
    Parting = 5,
    Leaving = 6,
};

constexpr Place InsideThePostern{West, 191, 165, 0};
constexpr Place ByTheStoreroomDoor{East, 91, 70, 0};

/// She knocks something over, and the friar stops to listen.
void giveHerselfAway() {
    Sounds::playSound(Sounds::kitchenNoiseClip);
    playIncidentalMusic();
    Friar::takeControlFromPlayer();
    Dialogue::say(Phrase::SomeoneInTheKitchen);
    // She may still be walking when the flag is set, so she is put there outright, and the novice
    // has a fixed spot to come to.
    put(Who::Girl, Girl::places.row(Storeroom));
}

/// Cuts to a little later, as she slips out.
void takeHerLeave(Entity& self) {
    SpiralWipe::startWhiteSpiralWipe();
    put(Who::Girl, ByTheStoreroomDoor);
    self.destination = Postern;
    // The counterpart of takeControlFromPlayer in giveHerselfAway; without it the player would not
    // get the friar back.
    Friar::giveControlToPlayer();
    Novice::sceneControl = false;
    novice().destination = Destination::ToFriar;
    Game::clearCommandsOf(Who::Novice);
    Game::music->playMusicForHour();
}

/// The novice finds her in the storeroom on the fourth night, while the friar guards the passage.
void meetTheNovice(Entity& self) {
    switch (self.state) {
    case Pilfering:
        // Set before the flag is looked at, so she is already on her way while the friar has yet
        // to come in.
        self.destination = Storeroom;
        if (!happened(Flag::EnteredKitchenByNight)) return;
        giveHerselfAway();
        self.state = Overheard;
        return;
    case Overheard:
        if (Dialogue::phraseShowing) return;
        Novice::sceneControl = true;
        novice().destination = Destination::to(Who::Girl);
        Friar::sendFriarTo(FriarPlace::OssuaryPassage);
        self.state = Approached;
        return;
    case Approached:
        if (!Script::characterHasArrived(Who::Novice)) return;
        fadeMusicOut();
        Dialogue::say(Phrase::Speechless);
        self.state = Found;
        return;
    case Found:
        if (Dialogue::phraseShowing) return;
        Clues::showClueAnimation(Clues::TheGirl);
        self.state = Beheld;
        return;
    case Beheld:
        // The picture has to run out before it is reset, or it would be cut short.
        if (Clues::clueFramesLeft() > 0) return;
        Clues::resetClueAnimation();
        self.state = Parting;
        return;
    case Parting:
        takeHerLeave(self);
        self.state = Leaving;
        return;
    // No state follows this one, so leaveBy is called again on each further step of the night for
    // as long as she is there.
    case Leaving: return leaveBy(self, Postern);
    }
}

}  // namespace

void J_pb_g::classInit() {
    places = makePlaces({
        {Storeroom, {West, 95, 75, 0}},
        {Postern, {East, 191, 165, 0}},
        {Barn, {West, 184, 184, 0}},
    });
}

void J_pb_g::placeAtStart(Entity& self) {
    takeOpeningPlace(
        self, places,
        {.costume = Costume::Girl, .passes = {Pass::ChurchWest, Pass::ChurchEast, Pass::Storeroom}});
}

void J_pb_g::think(Entity& self) {
    if (isAbsent(self) || Clock::hour != Hour::Night) return;
    if (Clock::day == 4) return meetTheNovice(self);
    self.destination = Barn;
}

void J_pb_g::appear() {
    enter(Who::Girl, InsideThePostern);
}
