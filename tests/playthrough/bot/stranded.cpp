/*
 * Puts the state of the game into words for a failed run. `Stranded` builds its text as it is
 * constructed, so the report shows the moment of the throw, whatever happens before it is caught.
 * `describeGame` writes the general state first and then has `describe` add a line for each
 * character, reading the game's globals without changing them.
 */
#include "playthrough/bot/stranded.h"

#include <sstream>

#include "game/cast/friar.h"
#include "game/engine/game.h"
#include "game/story/clock.h"
#include "game/story/dialogue.h"
#include "game/story/story.h"
#include "game/world/camera.h"

namespace {

// Indexed by the number of the hour, as `Names` is by that of the character and `Facings` by
// orientation, so their order must match those enums.
constexpr const char* HourNames[] = {"night", "prime", "terce", "sext", "none", "vespers", "compline"};
constexpr const char* Names[] = {"friar",     "novice",     "librarian",  "abbot",       "assistant",
                                 "herbalist", "blind monk", "inquisitor", "cellarer",    "Quillard",
                                 "Brunolt",   "villager",   "girl",       "elder friar", "glazier",
                                 "soldier",   "hen"};
constexpr const char* Facings[] = {"east", "north", "west", "south"};

void describeDestination(std::ostream& out, const Entity& one) {
    // One number serves for two kinds of goal: from `FirstCharacter` up it means a person, so
    // `FirstCharacter` + 2 is the librarian; below that it is a row in the character's own places.
    // Whatever fits neither is printed raw, and no table is read out of range.
    const int32_t whom = one.destination - Destination::FirstCharacter;
    out << (one.hasArrived() ? "has reached " : "bound for ");
    if (whom >= 0 && whom < CharacterCount) {
        out << Names[whom];
    } else if (one.destination >= 0 && one.destination < one.places->rowCount()) {
        const Place place = one.places->row(one.destination);
        out << "place " << one.destination << " (" << place.x << ", " << place.y << ')';
    } else {
        out << "destination " << one.destination;
    }
}

void describe(std::ostream& out, const Entity& one) {
    out << "  " << Names[one.id] << " at (" << one.x << ", " << one.y << ", " << one.height << ") facing "
        << Facings[one.orientation] << ", state " << one.state << ", ";
    describeDestination(out, one);
    if (one.blockedCount > 0) out << ", blocked " << one.blockedCount << " times";
    if (one.detourCountdown > 0) out << ", on a detour";
    if (!one.present) out << ", absent";
    out << '\n';
}

}  // namespace

Stranded::Stranded(const std::string& reason) : std::runtime_error(reason + ": " + describeGame()) {}

std::string describeHour() {
    return "day " + std::to_string(Clock::day) + ", " + HourNames[numberOf(Clock::hour)];
}

std::string describeGame() {
    std::ostringstream out;
    out << describeHour() << ", screen " << Game::currentScreen << " with the "
        << Names[numberOf(Camera::followedIndex)] << ", " << (Dialogue::phraseShowing ? "" : "last ")
        << "phrase " << Dialogue::currentPhrase << ", obedience " << Game::obedience
        << (Friar::playerHasControl ? "" : ", in a scene") << "\n  flags";
    for (int32_t flag = 0; flag < FlagCount; ++flag) {
        if (Story::eventFlags[flag]) out << ' ' << flag;
    }
    out << '\n';
    for (const Entity& one : Game::characters) {
        // An x of 0 leaves a character out altogether, while one who has a position but is not
        // present is listed as absent.
        if (one.x != 0) describe(out, one);
    }
    return out.str();
}
