/*
 * Records milestones by testing the friar, the novice, the screen and the clock as they are at the
 * call. A condition that comes and goes between two calls is missed, so update has to run
 * regularly.
 */
#include "game/story/progress.h"

#include "game/engine/game.h"
#include "game/story/clock.h"
#include "game/world/camera.h"

void J_t::update() {
    const auto reach = [](Milestone milestone, bool reached) {
        // Bits are added and not taken away here, so dropping an item later keeps its milestone.
        if (reached) progressBits.add(milestone);
    };
    const Items carried = friar().carried;
    const bool inLibrary = friar().height >= LibraryHeight;
    // The screen alone is not enough, because the camera may be following someone else.
    const bool inAbbotsCell =
        Game::currentScreen == Screen::AbbotsCell && Camera::followedIndex == Who::Friar;

    reach(Milestone::InKeepByNight, Clock::hour == Hour::Night && friar().x < KeepEastWall);
    // This key is looked for on the novice, the others on the friar.
    reach(Milestone::HasLibraryKey, novice().carried.has(Item::LibraryKey));
    reach(Milestone::HasWorkshopKey, carried.has(Item::WorkshopKey));
    reach(Milestone::HasAbbotsKey, carried.has(Item::AbbotsKey));
    reach(Milestone::InLibrary, inLibrary);
    reach(Milestone::InLibraryWithLamp, inLibrary && carried.has(Item::Lamp));
    reach(Milestone::HasGloves, carried.has(Item::Gloves));
    reach(Milestone::InLibraryWithLenses, inLibrary && carried.has(Item::Lenses));
    reach(Milestone::HasManuscriptAndLenses, carried.has({Item::Manuscript, Item::Lenses}));
    reach(Milestone::AtMirror, Game::currentScreen == Screen::MirrorRoom);
    reach(Milestone::HasManuscriptOnThirdNight, carried.has(Item::Manuscript) && Clock::is(3, Hour::Night));
    reach(Milestone::InAbbotsCellWithManuscript, carried.has(Item::Manuscript) && inAbbotsCell);
}
