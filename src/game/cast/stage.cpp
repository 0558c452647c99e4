/*
 * Implements the directions that scripts call from `think`: placing people, keeping the hours, and
 * playing scenes through `self.state`. Most scene steps are called again in every step and answer
 * true only in the one that moves the scene on. Stopping someone takes both cleared commands and
 * `planThisTick` set to false.
 */
#include "game/cast/stage.h"

#include "game/cast/villager.h"
#include "presentation/audio/music_manager.h"
#include "presentation/overlays/scoreboard.h"

void takeOpeningPlace(Entity& self, Places& places, const Opening& opening) {
    Entity::placeCharacter(self, opening.at);
    // Someone without a place starts absent, and `isFreeToAct` holds his script back until `enter`
    // makes him present.
    self.present = opening.at != OffStage;
    // Keeps a pointer, so the table must outlive the character's use of it.
    self.places = &places;
    self.spriteRow = opening.costume;
    self.doorMask = opening.passes;
    self.wanted = opening.wanted;
}

void put(Who who, const Place& place) {
    Entity::placeCharacter(character(who), place);
}

void enter(Who who, const Place& place) {
    put(who, place);
    character(who).present = true;
    character(who).state = 0;
}

void vanish(Entity& character, Orientation orientation) {
    Entity::placeCharacter(character, OffStage);
    character.orientation = orientation;
    Game::spriteOf(character).visible = false;
}

void leaveBy(Entity& self, int32_t gate) {
    if (walkTo(self, gate)) Script::removeCharacter(self.who());
}

bool isAbsent(const Entity& self) {
    if (!self.present) Game::planThisTick = false;
    return !self.present;
}

bool isFreeToAct(const Entity& self) {
    // The detour is asked first: on a detour `isAbsent` is not reached, so planning stays on and
    // he can walk.
    return !Script::detourStep() && !isAbsent(self);
}

bool villagerLeadsTheWay() {
    return character(Who::Villager).state == Villager::LeadingTheWay;
}

void keepTheRule(Entity& self, int32_t bed, int32_t byTheJar) {
    switch (Clock::hour) {
    case Hour::Prime:
        self.destination = Clock::day == 2 && villagerLeadsTheWay() ? byTheJar : Script::Church;
        break;
    case Hour::Sext: self.destination = Script::Refectory; break;
    case Hour::Vespers: self.destination = Script::Church; break;
    case Hour::Compline:
    case Hour::Night: self.destination = bed; break;
    case Hour::Terce:
    case Hour::None: break;
    }
}

bool walkTo(Entity& self, int32_t destination) {
    self.destination = destination;
    return self.hasArrived();
}

void standStill() {
    Game::clearCommands();
    Game::planThisTick = false;
}

bool sayNext(Entity& self, Phrase phrase, int32_t nextState) {
    if (Dialogue::phraseShowing) return false;
    Dialogue::say(phrase);
    self.state = nextState;
    return true;
}

bool accost(Entity& self, Phrase phrase, int32_t nextState) {
    if (!Game::playerNear()) return false;
    Script::stopAndTalk(phrase);
    self.state = nextState;
    return true;
}

bool closeScene(Entity& self, Flag played) {
    if (Dialogue::phraseShowing) return false;
    self.state = 0;
    Story::setEventFlag(played);
    Friar::giveControlToPlayer();
    return true;
}

// Needs `self.state` to start at 0 and to be left to this function. He must reach one stop before
// he can receive anyone. Closing the scene sets the state to 0 again, so the caller has to check
// `played` if the visit is not to start over.
Visit receiveVisit(Entity& self, const Route& round, Phrase phrase, Flag played, bool ready) {
    switch (self.state) {
    case SettingOut:
        Script::routeStep(round);
        if (self.hasArrived()) self.state = Expecting;
        break;
    case Expecting:
        if (ready && accost(self, phrase, Receiving)) return Visit::Begun;
        Script::routeStep(round);
        break;
    case Receiving:
        if (closeScene(self, played)) return Visit::Over;
        break;
    }
    return Visit::Pending;
}

void endHourSoon() {
    constexpr int32_t StepsLeft = 200;
    // Replaces whatever is left of the hour, even if that was less.
    Clock::hourCountdown = StepsLeft;
}

void playIncidentalMusic() {
    Game::music->playTrack(MusicManager::incidentalTrack);
}

void fadeMusicOut() {
    Game::music->fadeOutMusic(MusicManager::SlowFade);
}

void fineFriar() {
    Scoreboard::reduceStatusBar(Scoreboard::Fine);
}

// With a patience of 3, three calls only count and the fourth speaks and fines. `waited` is not
// reset here; that is up to the caller.
void summon(Entity& self, const Summons& summons, int32_t& waited) {
    standStill();
    if (waited < summons.patience) {
        ++waited;
        return;
    }
    Dialogue::forceSay(summons.call);
    fineFriar();
    self.state |= Calling;
}

bool isCalling(Entity& self) {
    // Relies on ordinary states being below 0x80: state 5 becomes 0x85 during the summons and 5
    // again afterwards. Ask this before comparing states, since none matches while the mark is on.
    if (self.state < Calling) return false;
    if (Dialogue::phraseShowing) {
        self.destination = Destination::ToFriar;
        return true;
    }
    self.state &= ~Calling;
    return false;
}
