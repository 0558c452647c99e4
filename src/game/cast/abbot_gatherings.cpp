// The abbot in church and at table.

#include <algorithm>

#include "game/cast/abbot.h"
#include "game/cast/stage.h"

namespace {

/// Where the friar has to stand, facing east.
constexpr Position ChoirStall{131, 71, 2};
constexpr Position SeatAtTable{35, 74, 2};
/// A friar higher up than this is on another floor.
constexpr int32_t GatheringHeight = 10;

// Steps for which the abbot puts up with each fault, once all the others are there.
constexpr int32_t OutOfPlaceLimit = 60;
// The limits here are read against the one waitCounter, so time spent away carries over. A friar
// who comes in after 70 steps and stands wrongly is rebuked on the next step, since 71 is past 60;
// after 100 he counts as late wherever he stands.
constexpr int32_t LateLimit = 100;
constexpr int32_t AbsenceLimit = 400;

// Days count from 1, the array from 0. At sext day 3 holds None and yields YouMayEat, while day 4
// yields InquisitorHasCome.
Phrase phraseOfTheDay(const JArr<Phrase>& phrases, Phrase usual) {
    const Phrase special = phrases[Clock::day - 1];
    return special == Phrase::None ? usual : special;
}

// Starting the count afresh spaces out the fines: a friar who stays out of place pays again after
// another 60 counted steps.
void rebuke(Phrase phrase) {
    Abbot::waitCounter = 0;
    Dialogue::say(phrase);
    fineFriar();
}

/// The hour ends when he has spoken.
void officiate() {
    Dialogue::say(Abbot::ceremonyPhrase);
    // Set while he is still speaking. ceremonyStep also reads this request to tell the service
    // from a mere rebuke, and breakOff withdraws it.
    Clock::advanceRequested = true;
    // The villager is about to burst in.
    if (Clock::is(2, Hour::Prime)) Friar::takeControlFromPlayer();
    fadeMusicOut();
}

/// The friar has left his place while the abbot was speaking.
void breakOff() {
    Abbot::waitCounter = 0;
    Clock::advanceRequested = false;
    Dialogue::forceSay(Phrase::TakeYourPlace);
    fineFriar();
}

}  // namespace

// Rows run from day 1 to day 7. checkGathered looks at where a monk has got to, not at whether he
// is still present, so anyone who leaves the story has to be dropped from the later rows or the
// service would wait for him.
void J_pb_a::planGatherings() {
    using enum Who;
    primeMasks = Table<Company>{
        {},
        {Novice, Glazier, Librarian, Cellarer, Brunolt, ElderFriar, Herbalist, Assistant},
        {Novice, Glazier, Librarian, Cellarer, Brunolt, ElderFriar, Herbalist},
        {Novice, Glazier, Librarian, Cellarer, Brunolt, ElderFriar},
        {Novice, Glazier, Librarian, Cellarer, Inquisitor},
        {Novice, Glazier, Inquisitor},
        {Novice},
    };
    sextMasks = Table<Company>{
        {Novice, Glazier, Cellarer, Brunolt, ElderFriar, Herbalist, Assistant},
        {Novice, Glazier, Cellarer, Brunolt, ElderFriar, Herbalist, Assistant},
        {Novice, Glazier, Cellarer, Brunolt, ElderFriar, Herbalist},
        {Novice, Glazier, Cellarer, Brunolt, ElderFriar, Herbalist, Inquisitor},
        {Novice, Glazier, Inquisitor},
        {Novice, Glazier},
        {},
    };
    vespersMasks = Table<Company>{
        {Novice, Glazier, Librarian, Herbalist, Assistant, Cellarer, Quillard},
        {Novice, Glazier, Librarian, Herbalist, Assistant, Cellarer},
        {Novice, Glazier, Librarian, Herbalist},
        {Novice, Glazier, Librarian, Herbalist, Inquisitor},
        {},
        {Novice, Glazier},
        {},
    };

    constexpr Phrase Usual = Phrase::None;
    primePhrases = {
        Usual, Phrase::QuillardIsLate, Phrase::AssistantIsMissing, Phrase::AssistantIsDead, Usual, Usual,
        Usual};
    sextPhrases = {Phrase::PresentedAtTable,
                   Phrase::LibraryIsSecret,
                   Usual,
                   Phrase::InquisitorHasCome,
                   Usual,
                   Usual,
                   Usual};
}

// Runs again on each step of the service. ceremonyStep comes last so that its Expelling replaces
// the state written here; from then on enforceTheRules keeps control from coming back.
void J_pb_a::leadPrime(Entity& self) {
    self.state = AtPrime;
    self.destination = Church;
    ceremonyPhrase = phraseOfTheDay(primePhrases, Phrase::LetUsPray);
    checkFriarPlace(ChoirStall.x, ChoirStall.y);
    checkGathered(Clock::day, primeMasks, Church);
    ceremonyStep(self);
}

void J_pb_a::leadMeal(Entity& self) {
    self.state = AtLeisure;
    self.destination = Refectory;
    ceremonyPhrase = phraseOfTheDay(sextPhrases, Phrase::YouMayEat);
    checkFriarPlace(SeatAtTable.x, SeatAtTable.y);
    checkGathered(Clock::day, sextMasks, Refectory);
    ceremonyStep(self);
}

void J_pb_a::leadVespers(Entity& self) {
    self.state = AtVespers;
    self.destination = Church;
    ceremonyPhrase = Phrase::LetUsPray;
    checkFriarPlace(ChoirStall.x, ChoirStall.y);
    if (Clock::day != 5) {
        checkGathered(Clock::day, vespersMasks, Church);
    } else if (character(Who::Librarian).present) {
        // Holds the service back for as long as the librarian lives, since ceremonyStep does
        // nothing until allGathered is true.
        allGathered = false;
    } else {
        // There is no service tonight: the librarian has just died in the choir.
        ceremonyPhrase = Phrase::LibrarianIsDead;
        playIncidentalMusic();
        allGathered = true;
    }
    ceremonyStep(self);
}

// Only the exact square, facing east, is InHisPlace. With the stall at 131, 71, a friar at 130, 71
// or one facing south is OutOfPlace; above height 10 he is Away.
void J_pb_a::checkFriarPlace(int32_t x, int32_t y) {
    const Entity& guest = friar();
    if (guest.height > GatheringHeight || !onSameScreen(guest.position(), {x, y, guest.height})) {
        friarPlaceStatus = Away;
    } else {
        friarPlaceStatus =
            guest.x == x && guest.y == y && guest.orientation == East ? InHisPlace : OutOfPlace;
    }
}

// The friar is left out because checkFriarPlace judges him. An empty row counts as gathered at
// once.
void J_pb_a::checkGathered(int32_t day, const Table<Company>& due, int32_t place) {
    const Company expected = due.row(day - 1).without(Who::Friar);
    allGathered = std::all_of(Game::characters.begin(), Game::characters.end(), [&](const Entity& monk) {
        return !expected.has(monk.who()) || monk.reached == place;
    });
}

void J_pb_a::ceremonyStep(Entity& self) {
    if (!self.hasArrived()) {
        // Other rules use this counter too, so it has to be cleared before the waiting begins.
        waitCounter = 0;
        return;
    }
    if (!allGathered) return;

    if (friarPlaceStatus == Away) {
        if (++waitCounter < AbsenceLimit) return;
        self.state = Expelling;
        Clock::advanceRequested = true;
    } else if (waitCounter >= LateLimit) {
        rebuke(Phrase::YouAreLate);
    } else if (Dialogue::phraseShowing) {
        // Without a pending request the words showing are a rebuke, and he is not fined again
        // while they last.
        if (Clock::advanceRequested && friarPlaceStatus == OutOfPlace) breakOff();
    } else if (friarPlaceStatus == InHisPlace) {
        officiate();
    } else if (++waitCounter >= OutOfPlaceLimit) {
        rebuke(Phrase::TakeYourPlace);
    }
}
