#include "game/cast/glazier.h"

#include "game/cast/stage.h"
#include "game/world/objects.h"
#include "presentation/audio/music_manager.h"

namespace {

enum PlaceNumber : int32_t {
    Cell = 2,
    ByTheJar = 3,
    Workbench = 4,
    WorkshopNorth = 5,
    WorkshopSouth = 6,
    Scriptorium = 7,
    BesideTheFriar = 8,
    QuillardsDesk = 9,
};

enum MeetingState : int32_t {
    Listening = 0,
    Approaching = 1,
    Inviting = 2,
    GoingAhead = 3,
    AwaitingTheFriar = 4,
    AdmiringTheLenses = 5,
};
enum PostState : int32_t { AtHisPost = 0, Talking = 1 };

/// Steps that the friar has left, once he has lenses again, to find the gloves: a timed hour.
constexpr int32_t LastAfternoon = Clock::TimedHourLength;

/// Notices the friar's lenses in the scriptorium, and asks him over to the workshop.
void meetTheFriar(Entity& self) {
    switch (self.state) {
    case Listening:
        self.destination = Scriptorium;
        if (!happened(Flag::VisitedScriptorium)) return;
        self.destination = BesideTheFriar;
        Friar::setFollowedCharacter(&self);
        self.state = Approaching;
        return;
    case Approaching:
        if (!self.hasArrived() || !sayNext(self, Phrase::GlaziersInvitation, Inviting)) return;
        Game::music->fadeInTrack(MusicManager::dayTrack2, MusicManager::FadeIn);
        return;
    case Inviting:
        if (Dialogue::phraseShowing) return;
        Friar::giveControlToPlayer();
        self.destination = Workbench;
        self.state = GoingAhead;
        return;
    case GoingAhead: Game::advanceStateOnArrival(); return;
    case AwaitingTheFriar:
        if (!accost(self, Phrase::AboutTheLenses, AdmiringTheLenses)) Script::routeStep(Glazier::route);
        return;
    case AdmiringTheLenses:
        if (closeScene(self, Flag::VisitedGlazier)) endHourSoon();
        return;
    }
}

/// Stands at `post` and, if `ready`, talks to the friar when he comes by. True as the talk ends.
bool talkAt(Entity& self, int32_t post, Phrase phrase, Flag played, bool ready = true) {
    if (self.state == Talking) return closeScene(self, played);
    if (self.state == AtHisPost && walkTo(self, post) && ready) accost(self, phrase, Talking);
    return false;
}

/// Keeps the friar from the dead monk's desk, but tells him how to come back by night.
void guardTheDesk(Entity& self) {
    const bool ready = !happened(Flag::KnowsOssuaryWay) && !Dialogue::phraseShowing;
    if (!talkAt(self, QuillardsDesk, Phrase::WayThroughTheOssuary, Flag::KnowsOssuaryWay, ready)) return;
    friar().doorMask.add(Pass::Altar);
    novice().doorMask.add(Pass::Altar);
}

/// Takes the magnetic stone, to make a compass of it.
void takeTheStone(Entity& self) {
    switch (self.state) {
    case SettingOut:
        if (walkTo(self, Scriptorium)) self.state = Expecting;
        return;
    case Expecting: accost(self, Phrase::OrderingTheCompass, Receiving); return;
    case Receiving:
        if (!closeScene(self, Flag::OrderedCompass)) return;
        Objects::takeObjects(Who::Friar, Item::MagneticStone);
        endHourSoon();
        return;
    }
}

/// The friar calls at the workshop. True as he leaves.
bool receive(Entity& self, Phrase phrase, Flag played) {
    return receiveVisit(self, Glazier::route, phrase, played) == Visit::Over;
}

/// Takes the broken frame, to set the new lenses in.
void takeTheFrame(Entity& self) {
    if (!receive(self, Phrase::FrameWillDo, Flag::DeliveredFrame)) return;
    Objects::takeObjects(Who::Friar, Item::BrokenFrame);
    if (friar().carried.has(Item::Cloth)) endHourSoon();
}

/// Cuts the new lenses with the diamond.
void finishTheLenses(Entity& self) {
    if (!receive(self, Phrase::NewLenses, Flag::GotNewLenses)) return;
    Objects::tradeForObject2();
    Clock::hourCountdown = LastAfternoon;
}

/// Whether today's errand is still to do, and the friar has with him what it needs.
bool isDue(int32_t day, Flag played, Items needed = {}) {
    return Clock::day == day && !happened(played) && friar().carried.has(needed);
}

void atTerce(Entity& self) {
    if (Script::tryStartTalk(Phrase::AnyoneCouldBeNext, Flag::HeardGlaziersFear, Script::OnlyWhenArrived,
                             3)) {
        return;
    }
    if (isDue(5, Flag::OrderedCompass, Item::MagneticStone)) {
        takeTheStone(self);
    } else if (isDue(6, Flag::ShowedDiamond, Item::Diamond)) {
        talkAt(self, Scriptorium, Phrase::ComeAfterTheMeal, Flag::ShowedDiamond);
    } else {
        self.destination = Scriptorium;
    }
}

void atNone(Entity& self) {
    if (isDue(1, Flag::VisitedGlazier)) {
        meetTheFriar(self);
    } else if (Clock::day == 2) {
        guardTheDesk(self);
    } else if (isDue(3, Flag::AskedForLenses)) {
        receive(self, Phrase::AskingForLenses, Flag::AskedForLenses);
    } else if (isDue(4, Flag::DeliveredFrame, Item::BrokenFrame)) {
        takeTheFrame(self);
    } else if (isDue(6, Flag::GotNewLenses, Item::Diamond)) {
        finishTheLenses(self);
    } else {
        Script::routeStep(Glazier::route);
    }
}

}  // namespace

void J_pb_l::classInit() {
    places = makePlaces({
        {Church, {West, 141, 71, 2}},
        {Refectory, {South, 41, 65, 2}},
        {Cell, {East, 183, 19, 0}},
        {ByTheJar, {North, 173, 170, 0}},
        {Workbench, {East, 200, 135, 0}},
        {WorkshopNorth, {North, 199, 133, 0}},
        {WorkshopSouth, {West, 198, 140, 0}},
        {Scriptorium, {North, 79, 47, 15}},
        {BesideTheFriar, {West, 75, 39, 15}},
        {QuillardsDesk, {West, 79, 69, 15}},
    });
    route = Route{
        {Workbench, 100}, {WorkshopNorth, 50}, {Workbench, 100}, {WorkshopNorth, 50}, {WorkshopSouth, 50}};
}

void J_pb_l::placeAtStart(Entity& self) {
    takeOpeningPlace(self, places,
                     {.at = {East, 79, 47, 15}, .costume = Costume::Glazier, .passes = MonksPasses});
    self.destination = Workbench;
}

void J_pb_l::think(Entity& self) {
    if (!isFreeToAct(self)) return;

    switch (Clock::hour) {
    case Hour::Terce: return atTerce(self);
    case Hour::None: return atNone(self);
    default: return keepTheRule(self, Cell, ByTheJar);
    }
}
