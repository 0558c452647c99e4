/*
 * Keeps the winning course as a table with a function for each hour of each day.
 * `doErrandsOfTheHour` looks up the present one, and `spendHour` runs it and waits out the rest,
 * so an empty entry simply lets the hour pass. Within an hour the errands run in order, each until
 * its flag, object or character reaches the wanted state. No progress is kept here: it is all read
 * from the game, which lets a run start from a saved one.
 */
#include "playthrough/bot/walkthrough.h"

#include "game/cast/abbot.h"
#include "game/cast/blind_monk.h"
#include "game/cast/friar.h"
#include "game/engine/game.h"
#include "game/story/clock.h"
#include "game/story/dialogue.h"
#include "game/story/story.h"
#include "game/world/objects.h"
#include "playthrough/bot/landmarks.h"

// How the game is won. What only a curious player does adds to the score and to nothing else.

namespace {

using namespace Landmark;

bool knows(Flag flag) {
    return Story::isEventFlagSet(flag);
}

// Compares the cell and height only; the direction in `place` plays no part.
bool standsAt(Who who, const Place& place) {
    return character(who).position() == Position{place.x, place.y, place.height};
}

// If the flag is set already, he does not take a step.
void talkTo(Player& player, Who who, Flag outcome) {
    player.meet(who, known(outcome));
}

void chatWith(Player& player, Who who, Flag outcome) {
    if (player.habits.curious) talkTo(player, who, outcome);
}

void lookAt(Player& player, const Place& place, Flag outcome) {
    if (player.habits.curious) player.standAt(place, known(outcome));
}

// The rule of the house.

void attendChurch(Player& player) {
    // A condition that never holds keeps him at his place until the hour is over; the meal, the
    // cell and the bed work the same way.
    player.standAt(Stall, never());
}

void attendMeal(Player& player) {
    player.standAt(Seat, never());
}

void retire(Player& player) {
    player.standAt(InTheCell, never());
}

void sleep(Player& player) {
    player.standAt(Bed, never());
}

/// An abbot who has been kept awake would catch the friar on his way. So he is first drawn out of bed, and
/// then given the slip in the keep, after which he sleeps long enough.
void stealBackToBed(Player& player) {
    constexpr int32_t Restless = 250;
    const auto searches = [] { return character(Who::Abbot).state == Abbot::Searching; };
    // Further east than this he goes straight to bed.
    if (friar().x <= Ossuary.x) {
        player.goTo(Ossuary);
        // Reaching the ossuary may set off a scene, so the abbot's counter is read only when the
        // friar can move again.
        player.waitUntil([] { return Friar::playerHasControl; });
        // At 249 he goes directly to bed. From 250 he waits here until the abbot is searching,
        // then in the scullery until the search is over.
        if (Abbot::waitCounter >= Restless) {
            player.standAt(Ossuary, searches);
            player.standAt(Scullery, std::not_fn(searches));
        }
    }
    sleep(player);
}

void hearAbbotOut(Player& player) {
    player.standAt(Stall, [] { return character(Who::Abbot).state == Abbot::AtLeisure; });
}

/// The service is broken off by news of a body.
void attendChurchThenFollowAbbot(Player& player) {
    // Relies on the order of the abbot's states: any later one counts too, so the wait also ends
    // if the abbot has already gone further.
    player.standAt(Stall, [] { return character(Who::Abbot).state >= Abbot::LeadingToTheBody; });
    player.follow(Who::Abbot, never());
}

/// The autopsies need nothing from the player.
void watch(Player& /*player*/) {}

// The first day.

void arrive(Player& player) {
    constexpr Place CellDoor{East, 164, 34, 2};
    // Following ends at whichever comes first: the welcome is over, the cellarer stands at the
    // door, or the cell is on show. The friar then goes in by himself, and the next errand waits
    // for the welcome.
    player.follow(Who::Cellarer, [&] {
        return knows(Flag::Welcomed) || standsAt(Who::Cellarer, CellDoor) ||
               Game::showsScreen(Screen::FriarsCell);
    });
    player.standAt(InTheCell, known(Flag::Welcomed));

    lookAt(player, LeavingTheCell, Flag::AskedAboutElderFriar);
    lookAt(player, Lectern, Flag::SawHomily);
    lookAt(player, Graves, Flag::SawFirstGrave);
    chatWith(player, Who::Brunolt, Flag::MetBrunolt);
    lookAt(player, Jar, Flag::SawJar);

    if (player.habits.curious) {
        player.meet(Who::ElderFriar, [] { return character(Who::ElderFriar).state != 0; });
    }

    // Holds him until the hour ends, so anything else to be done this hour must come before it.
    player.meet(Who::Herbalist, never());
}

void visitScriptorium(Player& player) {
    talkTo(player, Who::Assistant, Flag::VisitedScriptorium);
    lookAt(player, Bestiary, Flag::SawIllustratedBook);
    lookAt(player, MapTable, Flag::NoticedMapMaterials);
    if (player.habits.curious) player.haveNoviceTake(Item::MapMaterials);
    talkTo(player, Who::Glazier, Flag::VisitedGlazier);
}

// The second day.

void makeInquiries(Player& player) {
    talkTo(player, Who::Glazier, Flag::KnowsOssuaryWay);
    talkTo(player, Who::Cellarer, Flag::PromisedLamp);
    // The novice is sent only once the lamp lies in its place in the kitchen; until then the friar
    // stays with the cellarer.
    player.follow(Who::Cellarer,
                  [] { return Objects::object(Item::Lamp).position() == Objects::LampInKitchen; });
    player.haveNoviceTake(Item::Lamp);
    lookAt(player, Graves, Flag::SawSecondGrave);
    lookAt(player, Jar, Flag::SawStains);
    talkTo(player, Who::Assistant, Flag::QuestionedAssistant);
}

// The third day.

void goAfterTheBook(Player& player) {
    // Waits at the desk until the lenses are gone from him. If he comes without them, this is over
    // at once.
    player.standAt(QuillardsDesk, [] { return !friar().carried.has(Item::Lenses); });
    stealBackToBed(player);
}

void takeLibraryKey(Player& player) {
    hearAbbotOut(player);
    chatWith(player, Who::ElderFriar, Flag::HeardOfTrumpets);
    chatWith(player, Who::Glazier, Flag::HeardGlaziersFear);
    player.haveNoviceTake(Item::LibraryKey);
}

void orderLenses(Player& player) {
    // Passed over if the key was taken in the morning; otherwise this is the second chance to get
    // it before the glazier is asked.
    player.haveNoviceTake(Item::LibraryKey);
    talkTo(player, Who::Glazier, Flag::AskedForLenses);
}

// The fourth day.

void prowl(Player& player) {
    // Without curiosity the three visits fall away and he only makes for his bed.
    lookAt(player, HiddenStair, Flag::SawOssuary);
    lookAt(player, InTheLibrary, Flag::BreathedFumes);
    lookAt(player, Kitchen, Flag::EnteredKitchenByNight);
    stealBackToBed(player);
}

void getRemedy(Player& player) {
    talkTo(player, Who::Herbalist, Flag::AskedForRemedy);
    // Brunolt takes a short cut that is shut to the friar, so there is no catching up with him.
    player.waylay(Who::Brunolt, Postern, known(Flag::GotBottle));
    // Having no bottle also satisfies this, so it has to come after the errand that gets him one.
    player.standAt(Well, [] { return !friar().carried.has(Item::Bottle); });
    player.standAt(Oven, known(Flag::HeatedWater));
    player.take(Item::Water);
    talkTo(player, Who::Herbalist, Flag::GotCloth);
}

void prepareForLibrary(Player& player) {
    lookAt(player, Graves, Flag::SawThirdGrave);
    chatWith(player, Who::ElderFriar, Flag::HeardOfDarkness);
    getRemedy(player);
    player.take(Item::BrokenFrame);
    talkTo(player, Who::Glazier, Flag::DeliveredFrame);
}

// The fifth day.

void searchWorkshop(Player& player) {
    hearAbbotOut(player);
    chatWith(player, Who::ElderFriar, Flag::HeardFarewell);
    player.take(Item::MagneticStone);
    player.take(Item::Gloves);
    // The stone and the gloves are fetched before this wait, and the compass is ordered only after
    // the arrest has been seen.
    player.waitUntil(known(Flag::SawArrest));
    talkTo(player, Who::Glazier, Flag::OrderedCompass);
}

void attendTrial(Player& player) {
    player.follow(Who::Inquisitor, known(Flag::SawTrial));
}

void fetchCompass(Player& player) {
    // Only a friar without a compass will ever wish for one.
    if (!player.habits.curious) player.take(Item::Compass);
    retire(player);
}

// The sixth day.

void gatherKeys(Player& player) {
    // The abbot has to be followed until he dismisses the friar; only then does the collecting
    // begin.
    player.follow(Who::Abbot, known(Flag::Dismissed));
    player.take(Item::Diamond);
    chatWith(player, Who::Glazier, Flag::ShowedDiamond);
    player.take(Item::CellarersKey);
    player.take(Item::WorkshopKey);
}

void fetchLenses(Player& player) {
    // A lamp that has burned is put back in the scullery.
    player.haveNoviceTake(Item::Lamp);
    player.take(Item::Gloves);
    talkTo(player, Who::Glazier, Flag::GotNewLenses);
}

// The last night.

void openMirror(Player& player) {
    player.standAt(Mirror, known(Flag::SawMirror));
    // Turns him east on the mirror's own cell, so that the next errand has him face the way
    // `Mirror` gives once more.
    if (!knows(Flag::ReadMirrorCarving)) player.goTo({East, Mirror.x, Mirror.y, Mirror.height});
    player.standAt(Mirror, known(Flag::ReadMirrorCarving));
    // With the carving already read, the errands above end wherever he happens to be. This makes
    // sure that he stands at the mirror before the keys are held.
    if (!knows(Flag::OpenedMirror)) player.goTo(Mirror);
    player.holdKeys({Key::Q, Key::R}, known(Flag::OpenedMirror));
}

void faceBlindMonk(Player& player) {
    lookAt(player, LostInTheLibrary, Flag::ThoughtOfCompass);
    openMirror(player);
    // He stays in the room until the monk leaves his waiting state, and then keeps going up to him
    // until the hour or the game is over.
    player.standAt(HiddenRoom, [] { return character(Who::BlindMonk).state != BlindMonk::Waiting; });
    player.meet(Who::BlindMonk, never());
}

using Errands = void (*)(Player&);

// clang-format off
constexpr Errands Week[DayCount][HoursPerDay] = {
    // Night         Prime                        Terce           Sext        None               Vespers       Compline
    {nullptr,        nullptr,                     arrive,         attendMeal, visitScriptorium,  attendChurch, retire},
    {sleep,          attendChurchThenFollowAbbot, watch,          attendMeal, makeInquiries,     attendChurch, retire},
    {goAfterTheBook, attendChurch,                takeLibraryKey, attendMeal, orderLenses,       attendChurch, retire},
    {prowl,          attendChurchThenFollowAbbot, watch,          attendMeal, prepareForLibrary, attendChurch, retire},
    {sleep,          attendChurch,                searchWorkshop, attendMeal, attendTrial,       attendChurch, fetchCompass},
    {sleep,          attendChurch,                gatherKeys,     attendMeal, fetchLenses,       attendChurch, retire},
    {faceBlindMonk},
};
// clang-format on

}  // namespace

void doErrandsOfTheHour(Player& player) {
    // Days count from 1 and hours from night as 0: day 2 at sext reads `Week[1][3]`, `attendMeal`.
    // The last row names only its night; its other hours are null and are skipped.
    if (const Errands errands = Week[Clock::day - 1][numberOf(Clock::hour)]) errands(player);
}

// `stop` is looked at only between hours, so a condition met halfway through one still lets that
// hour run out.
void playUntil(Player& player, const Condition& stop) {
    while (Player::isPlaying() && !stop()) player.spendHour(doErrandsOfTheHour);
}

void playToTheEnd(Player& player) {
    // Returns only when play has stopped, won or lost; `sitThroughEnding` throws if it was lost.
    playUntil(player, never());
    player.sitThroughEnding();
}
