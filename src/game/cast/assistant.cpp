/*
 * Steers the assistant librarian by the hour, with scripted scenes on the first three days. The
 * scenes are state machines over `self.state`: a call on one step starts a walk, a phrase or a
 * clue, and later calls wait for it to end before moving on. They also direct the friar, the
 * novice and the blind monk, so control taken from the player has to be handed back along the way.
 * Story flags keep a finished scene from starting again and let the friar's progress cut the book
 * theft short.
 */
#include "game/cast/assistant.h"

#include "game/cast/blind_monk.h"
#include "game/cast/novice.h"
#include "game/cast/stage.h"
#include "game/world/objects.h"
#include "presentation/audio/sounds.h"
#include "presentation/overlays/clues.h"

namespace {

enum PlaceNumber : int32_t {
    Desk = 2,
    Cell = 3,
    KeepStair = 4,
    Workshop = 5,
    Baths = 6,
    ByTheJar = 7,
    IlluminatorsDesk = 8,
    GarthSouth = 9,
    GarthNorth = 10,
    QuillardsDesk = 11,
    HidingPlace = 12,
};

enum TourState : int32_t {
    AtHisDesk = 0,
    Introducing = 1,
    CrossingTheRoom = 2,
    ShowingTheDesk = 3,
    BlindMonkComes = 4,
    BlindMonkGoes = 5,
};

// Shares `self.state` with TourState, and both begin at 0. The theft of the book must stay below
// FriarArrives, because prowl chooses between the two scenes by that comparison.
enum NightState : int32_t {
    // He steals the book...
    GoingToBed = 0,
    SlippingOut = 1,
    TakingTheBook = 2,
    Hiding = 3,
    Hidden = 4,
    // ...and, when the friar comes for it, the lenses.
    FriarArrives = 10,
    BookIsMissed = 11,
    ParchmentIsScorched = 12,
    WritingIsRead = 13,
    FriarIsLuredAway = 14,
    TakingTheLenses = 15,
    Fleeing = 16,
    GoingToBathe = 17,
};

constexpr Place OutsideTheDormitory{South, 200, 40, 0};
constexpr Place BehindTheFriar{North, 76, 70, 15};
constexpr Position LensesOnTheDesk{79, 67, 21};

/// Shows the friar the dead illuminator's desk, until the old blind monk puts a stop to it.
void showTheScriptorium(Entity& self) {
    Entity& blindMonk = character(Who::BlindMonk);
    switch (self.state) {
    case AtHisDesk:
        // walkTo stands first so that it is called on every step; behind the screen tests, he
        // would not be sent to his desk until the friar was there.
        if (!walkTo(self, Desk) || !Game::showsScreen(Screen::IlluminatorsDesk) || !Game::playerInSight()) {
            return;
        }
        Script::stopAndTalk(Phrase::AssistantsWelcome);
        self.state = Introducing;
        return;
    case Introducing:
        if (Dialogue::phraseShowing) return;
        self.destination = IlluminatorsDesk;
        Friar::sendFriarTo(FriarPlace::IlluminatorsDesk);
        self.state = CrossingTheRoom;
        return;
    case CrossingTheRoom:
        // Both have to arrive, or the talk about the desk would begin while one of them was still
        // crossing the room.
        if (!self.hasArrived() || !friar().hasArrived()) return;
        Dialogue::say(Phrase::AtTheIlluminatorsDesk);
        self.state = ShowingTheDesk;
        return;
    case ShowingTheDesk:
        if (Dialogue::phraseShowing) return;
        playIncidentalMusic();
        enter(Who::BlindMonk, BlindMonk::places.row(BlindMonk::Scriptorium));
        blindMonk.destination = Destination::ToFriar;
        Friar::takeControlFromPlayer();
        Friar::setFollowedCharacter(&blindMonk);
        self.state = BlindMonkComes;
        return;
    case BlindMonkComes:
        if (!blindMonk.hasArrived()) return;
        Dialogue::say(Phrase::AgainstLaughter);
        self.state = BlindMonkGoes;
        return;
    case BlindMonkGoes:
        if (Dialogue::phraseShowing) return;
        self.destination = Desk;
        // The blind monk goes back to the place where he came in, and is removed only once he is
        // there.
        if (!walkTo(blindMonk, BlindMonk::Scriptorium)) return;
        fadeMusicOut();
        Script::removeCharacter(Who::BlindMonk);
        self.state = AtHisDesk;
        // The glazier takes over from here, and it is he who lets the friar go.
        Story::setEventFlag(Flag::VisitedScriptorium);
        return;
    }
}

/// Paces the cloister on the second afternoon until the friar confronts him.
void beQuestioned(Entity& self) {
    const Visit visit = receiveVisit(self, Assistant::route, Phrase::AssistantsConfession,
                                     Flag::QuestionedAssistant, happened(Flag::PromisedLamp));
    if (visit == Visit::Begun) playIncidentalMusic();
    if (visit != Visit::Over) return;
    self.destination = Cell;
    endHourSoon();
    fadeMusicOut();
}

void atNone(Entity& self) {
    if (Clock::day == 1 && !happened(Flag::VisitedScriptorium)) return showTheScriptorium(self);
    // On the second day, once he has been questioned, no branch applies, so the walk to his cell
    // that beQuestioned ordered stands.
    if (Clock::day != 2) {
        self.destination = Desk;
    } else if (!happened(Flag::QuestionedAssistant)) {
        beQuestioned(self);
    }
}

/// Gets up again in a cloak, takes the book from Quillard's desk and hides with it.
void stealTheBook(Entity& self) {
    switch (self.state) {
    case GoingToBed:
        // Sets no destination of its own: he first finishes the walk he was on when the night
        // began.
        if (!self.hasArrived()) return;
        put(Who::Assistant, OutsideTheDormitory);
        self.spriteRow = Costume::Cloak;
        self.wanted.add(Item::Book);
        self.destination = KeepStair;
        self.state = SlippingOut;
        return;
    case SlippingOut:
        if (!self.hasArrived()) return;
        self.destination = Destination::ToBook;
        self.state = TakingTheBook;
        return;
    case TakingTheBook:
        if (!self.carried.has(Item::Book)) return;
        self.destination = HidingPlace;
        self.state = Hiding;
        return;
    case Hiding:
        // Hidden has no case above, so he stays put until prowl moves him on to FriarArrives.
        if (walkTo(self, HidingPlace)) self.state = Hidden;
        return;
    }
}

/// The friar runs towards a noise and leaves his lenses lying.
void makeANoise(Entity& self) {
    Sounds::playSound(Sounds::scriptoriumNoiseClip);
    playIncidentalMusic();
    Objects::takeObjects(Who::Friar, Item::Lenses);
    // Dropped from the friar's wants before the lenses are laid down, so that he does not set
    // about getting them back.
    friar().wanted.remove(Item::Lenses);
    Objects::placeObject(Item::Lenses, LensesOnTheDesk);
    self.wanted.add(Item::Lenses);
    Friar::sendFriarTo(FriarPlace::WhereTheNoiseWas);
    Novice::sceneControl = false;
}

/// Watches the friar read the parchment, draws him off, and makes for the baths with his lenses.
void stealTheLenses(Entity& self) {
    switch (self.state) {
    case FriarArrives:
        Game::clearCommands();
        // Stays raised through the reading of the parchment, until makeANoise lowers it as the
        // friar runs off.
        Novice::sceneControl = true;
        novice().destination = Novice::QuillardsDesk;
        Friar::sendFriarTo(FriarPlace::QuillardsDesk);
        Dialogue::say(Phrase::BookIsGone);
        self.state = BookIsMissed;
        return;
    case BookIsMissed:
        if (Dialogue::phraseShowing) return;
        Clues::showClueAnimation(Clues::ScorchedParchment);
        self.state = ParchmentIsScorched;
        return;
    case ParchmentIsScorched:
        if (Clues::clueFramesLeft() > 0) return;
        Dialogue::say(Phrase::HiddenWriting);
        self.state = WritingIsRead;
        return;
    case WritingIsRead:
        if (sayNext(self, Phrase::AfterHim, FriarIsLuredAway)) makeANoise(self);
        return;
    case FriarIsLuredAway:
        if (!friar().hasArrived() || !sayNext(self, Phrase::ADecoy, TakingTheLenses)) return;
        Friar::sendFriarTo(FriarPlace::QuillardsDesk);
        // He reappears at 76, 70, three squares in x and one in y from Quillard's desk at 79, 69,
        // while the friar is still walking back.
        put(Who::Assistant, BehindTheFriar);
        Game::clearCommands();
        self.destination = QuillardsDesk;
        return;
    case TakingTheLenses:
        if (!self.carried.has(Item::Lenses)) return;
        self.destination = Workshop;
        // He is already making for the workshop while this waits for the friar. Control returns to
        // the player only when the loss has been spoken of.
        if (friar().hasArrived() && sayNext(self, Phrase::LensesAreGone, Fleeing)) {
            Friar::giveControlToPlayer();
        }
        return;
    case Fleeing:
        if (!self.hasArrived()) return;
        self.destination = Baths;
        self.state = GoingToBathe;
        return;
    case GoingToBathe:
        // Reaching the baths is not enough: without the lenses on him, the hour is not ended here
        // and he does not leave.
        if (!self.hasArrived() || !self.carried.has(Item::Lenses)) return;
        Clock::advanceRequested = true;
        Assistant::leaveMonastery();
        return;
    }
}

/// However quick the friar has been, he is about to say that the book is gone.
void getThereFirst(Entity& self) {
    // If he already has the book he stays where he is. Otherwise the steps of the theft are made
    // up at once, cloak included, since he may not yet have left his bed.
    if (self.carried.has(Item::Book)) return;
    self.carried.add(Item::Book);
    Objects::placeObject(Item::Book, Objects::OutOfPlay);
    self.spriteRow = Costume::Cloak;
    self.destination = HidingPlace;
    put(Who::Assistant, Assistant::places.row(HidingPlace));
    Game::updateCurrentSprite();
}

void prowl(Entity& self) {
    // Raising the state to FriarArrives makes this test fail from then on, so the leap happens
    // once; stealTheLenses then starts in the same step.
    if (happened(Flag::ReachedDeskByNight) && self.state < FriarArrives) {
        getThereFirst(self);
        self.state = FriarArrives;
    }
    return self.state < FriarArrives ? stealTheBook(self) : stealTheLenses(self);
}

}  // namespace

void J_pb_e::classInit() {
    places = makePlaces({
        {Church, {West, 141, 69, 2}},
        {Refectory, {South, 39, 65, 2}},
        {Desk, {North, 79, 39, 15}},
        {Cell, {East, 187, 19, 0}},
        {KeepStair, {South, 82, 103, 4}},
        {Workshop, {East, 87, 180, 0}},
        {Baths, {East, 69, 164, 0}},
        {ByTheJar, {North, 167, 170, 0}},
        {IlluminatorsDesk, {West, 75, 37, 15}},
        {GarthSouth, {North, 178, 95, 0}},
        {GarthNorth, {South, 178, 85, 0}},
        {QuillardsDesk, {North, 79, 69, 15}},
        {HidingPlace, {North, 54, 63, 15}},
    });
    route = Route{{GarthSouth, 50}, {GarthNorth, 50}};
}

void J_pb_e::placeAtStart(Entity& self) {
    takeOpeningPlace(self, places,
                     {.at = {East, 40, 72, 15},
                      .costume = Costume::Assistant,
                      .passes = MonksPasses.without(Pass::Shed),
                      .wanted = Item::Lenses});
}

void J_pb_e::think(Entity& self) {
    if (!isFreeToAct(self)) return;
    // Has to precede the switch, whose default would send him about his usual night.
    if (Clock::is(3, Hour::Night)) return prowl(self);

    switch (Clock::hour) {
    case Hour::Terce: self.destination = Desk; return;
    case Hour::None: return atNone(self);
    default: return keepTheRule(self, Cell, ByTheJar);
    }
}

// The abbot's tables omit him from prime on day 3, so no later service waits for him.
void J_pb_e::leaveMonastery() {
    character(Who::Assistant).present = false;
    vanish(character(Who::Assistant));
}
