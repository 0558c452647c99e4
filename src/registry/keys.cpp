/*
 * Builds the table that ties short text keys to the static variables of the program's classes. The
 * helpers list the fields of the larger classes and of the six text classes, and keyedClasses
 * joins them with the shorter lists that it spells out itself. The dialogue's phrases and faces
 * get their keys by counting, through nthKey; elsewhere each key stands next to its variable. A
 * key has to be unique only within its class: a is the language index under Morvek, but a held key
 * under ZC.
 */
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "registry/classes.h"
#include "registry/static_field.h"

// The one table of keys. They appear nowhere else but in the classes' own getField and setField.

// clang-format off
namespace {

using Fields = std::vector<StaticField>;

// Storage for the keys that nothing reads.
int32_t unreadInt = 0;
// Two keys are bound to this one, b and aP, both in gameFields. unreadInt serves nine: seven in
// gameFields, cw of the dialogue and q of the keyboard. As they are all given the same variable,
// none of them has a value of its own; a key that comes to matter needs a variable to itself.
bool unreadFlag = false;

// These go under the class key Morvek. The keys follow the order of nthKey but have gaps: m is
// absent, and so are o to r. The place in the list therefore does not give the key: n is the
// thirteenth entry, though it is the fourteenth letter. That is why each key is written out, and
// why a new entry must not move the others to new keys.
Fields gameFields() {
    return {
        {"a", Game::languageIndex}, {"b", unreadFlag}, {"c", Game::keyboardControl}, {"d", Game::scale},
        {"e", Game::framePeriod}, {"f", Game::parchmentPeriod}, {"g", Game::menuPeriod},
        {"h", Game::fastPeriod}, {"i", Game::normalPeriod}, {"j", Game::slowPeriod}, {"k", Game::npcFreeze},
        {"l", Game::pictureShowRunning}, {"n", Game::framesEnabled}, {"s", Game::frame}, {"t", Game::game},
        {"u", Game::languageCodes}, {"v", Game::outerWidth}, {"w", Game::outerHeight},
        {"x", Game::frameRects}, {"y", Game::probeTable}, {"z", Game::viewOriginX}, {"A", Game::viewOriginY},
        {"B", Game::viewFloorBase}, {"C", Game::screenLit}, {"D", Game::screenChanged},
        {"E", Game::currentScreen}, {"F", Game::cameraOrientation}, {"G", Game::projX}, {"H", Game::projY},
        {"I", Game::projDepth}, {"J", Game::obedience}, {"K", Game::gameOver}, {"L", Game::solved},
        {"M", Game::doorAccess}, {"N", Game::noviceFlag}, {"O", Game::randomValue},
        {"P", Game::spriteUpdated}, {"Q", Game::cameraDelay}, {"R", Game::defaultFrameTable},
        {"S", Game::sightRects}, {"T", Game::followed}, {"U", Game::current}, {"V", Game::currentSprite},
        {"W", Game::planThisTick}, {"X", Game::playerPhase}, {"Y", Game::exitsMap}, {"af", Game::characters},
        {"ag", Game::sprites}, {"aj", Game::music}, {"ak", Game::logicCounter}, {"am", Game::redrawPending},
        {"an", Game::endScreenShown}, {"ao", Game::menuOpen}, {"ap", Game::mapViewOpen},
        {"aq", Game::paintCounter}, {"ar", Game::stepDone}, {"as", unreadInt}, {"at", Game::newGameRequested},
        {"au", Game::loadRequested}, {"av", Game::heights}, {"aw", Game::probeGrid}, {"ax", Game::localX},
        {"ay", Game::localY}, {"az", Game::tintBlack}, {"aA", Game::tintDay}, {"aB", Game::tintEvening},
        {"aC", Game::tintNight}, {"aD", Game::tintDeep}, {"aE", Game::tintUpperFloor}, {"aF", Game::tintDark},
        {"aG", Game::tintFire}, {"aJ", Game::visibleSprites}, {"aK", Game::visibleCount},
        {"aL", Game::changedCount}, {"aM", Game::overlapCellX}, {"aN", Game::overlapCellY},
        {"aP", unreadFlag}, {"aS", Game::stepVectors}, {"aT", Game::spriteOffsets},
        {"aU", Game::directionLists}, {"aV", Game::approachOffsets}, {"aW", Game::edgeTargets},
        {"aX", Game::turnCodes}, {"aY", Game::stepCodes}, {"aZ", Game::alternativeCount},
        {"ba", Game::alternativeIndex}, {"bb", Game::searchLevels}, {"bc", Game::searchStartX},
        {"bd", Game::searchStartY}, {"be", Game::foundX}, {"bf", Game::foundY}, {"bg", Game::foundDirection},
        {"bh", Game::secondHeights}, {"bi", Game::queueRead}, {"bj", Game::screenTiles},
        {"bk", Game::moveSnapshot}, {"bl", Game::mainHeights}, {"bm", Game::routeTarget},
        {"bn", Game::areaOriginX}, {"bo", Game::areaOriginY}, {"bp", Game::areaFloorBase},
        {"bq", Game::heightAhead}, {"br", Game::heightBeyond}, {"bs", Game::stepX}, {"bt", Game::stepY},
        {"bv", Game::floorRowOffsets}, {"bw", unreadInt}, {"bx", unreadInt}, {"by", Game::searchQueue},
        {"bz", Game::queueWrite}, {"bA", unreadInt}, {"bB", unreadInt}, {"bC", Game::targetOrientation},
        {"bD", unreadInt}, {"bE", unreadInt}, {"bF", Game::expandX}, {"bG", Game::expandY},
        {"bH", Game::alternatives},
    };
}

// All 52 single letters are in use here, each once. Of these, 44 stand for flags, and the other
// eight, G, H and U to Z, for the story's remaining variables. G and H sit in the middle of the
// flags, so the flags cannot be numbered in one run as the dialogue's phrases are. One more field
// would need a key of two letters.
Fields storyFields() {
    // The return type is spelled out because a lambda without one would return a copy of the
    // number. With the reference, each entry below is made from the element of flagNumbers itself.
    // Going by the name in Flag also keeps a key with its flag when the enumeration is put in
    // another order.
    const auto flag = [](Flag name) -> int32_t& { return Story::flagNumbers[name]; };
    return {
        {"a", flag(Flag::Welcomed)}, {"b", flag(Flag::MetBrunolt)}, {"c", flag(Flag::VisitedScriptorium)},
        {"d", flag(Flag::VisitedGlazier)}, {"e", flag(Flag::FoundQuillard)},
        {"f", flag(Flag::ExaminedQuillard)}, {"g", flag(Flag::KnowsOssuaryWay)},
        {"h", flag(Flag::PromisedLamp)}, {"i", flag(Flag::QuestionedAssistant)},
        {"j", flag(Flag::ReachedDeskByNight)}, {"k", flag(Flag::HeardOfTrumpets)},
        {"l", flag(Flag::HeardOfDarkness)}, {"m", flag(Flag::HeardFarewell)},
        {"n", flag(Flag::HeardGlaziersFear)}, {"o", flag(Flag::AskedForLenses)},
        {"p", flag(Flag::BreathedFumes)}, {"q", flag(Flag::EnteredKitchenByNight)},
        {"r", flag(Flag::FoundAssistant)}, {"s", flag(Flag::ExaminedAssistant)},
        {"t", flag(Flag::DeliveredFrame)}, {"u", flag(Flag::AskedForRemedy)}, {"v", flag(Flag::GotBottle)},
        {"w", flag(Flag::HeatedWater)}, {"x", flag(Flag::GotCloth)}, {"y", flag(Flag::SawArrest)},
        {"z", flag(Flag::OrderedCompass)}, {"A", flag(Flag::SawTrial)}, {"B", flag(Flag::Dismissed)},
        {"C", flag(Flag::GotNewLenses)}, {"D", flag(Flag::ReadMirrorCarving)},
        {"E", flag(Flag::OpenedMirror)}, {"F", flag(Flag::ShowedDiamond)}, {"G", Story::triggerTable},
        {"H", Story::flagCount}, {"I", flag(Flag::NoticedMapMaterials)}, {"J", flag(Flag::ThoughtOfCompass)},
        {"K", flag(Flag::SawMirror)}, {"L", flag(Flag::AskedAboutElderFriar)}, {"M", flag(Flag::SawJar)},
        {"N", flag(Flag::SawStains)}, {"O", flag(Flag::SawFirstGrave)}, {"P", flag(Flag::SawSecondGrave)},
        {"Q", flag(Flag::SawThirdGrave)}, {"R", flag(Flag::SawOssuary)},
        {"S", flag(Flag::SawIllustratedBook)}, {"T", flag(Flag::SawHomily)}, {"U", Story::zoneOrder},
        {"V", Story::dwellCounter}, {"W", Story::pendingSequence}, {"X", Story::inZone},
        {"Y", Story::zoneFired}, {"Z", Story::eventFlags},
    };
}

/// Keys count a to z, A to Z, and then on with two letters: aa, ab and so forth.
std::string nthKey(int32_t index) {
    // A letter's place here is its value in nthKey: a is 0, z is 25, A is 26 and Z is 51. Small
    // letters have to come before capitals. Another order would give the phrases and faces other
    // keys, and these could then clash with the ones that dialogueFields writes out.
    constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The quotient tells how many full runs of 52 came before, and the remainder picks the last
    // letter. Index 144 gives 2 and 40, which makes bO; index 151 gives 2 and 47, which makes bV.
    // The index must not be negative, since the remainder would then point before the first
    // letter.
    const auto [round, letter] = std::div(index, static_cast<int32_t>(Letters.size()));
    // The first letter is taken at round - 1 because round 0 is the run with a single letter: 51
    // is Z and 52 is aa. Two letters last up to index 2755, which is ZZ. The braces matter as
    // well: they make a string of the listed characters, while parentheses around two characters
    // would be read as a count and a character to repeat.
    return round == 0 ? std::string{Letters[letter]} : std::string{Letters[round - 1], Letters[letter]};
}

// Joins three groups: fields with a key written by hand, the numbers of the phrases, and the
// numbers of the faces. The last two get their keys by counting, and these must fit exactly into
// the gaps that the first group leaves. Nothing here checks for a key that is given out twice, so
// whoever adds a phrase, a face or a field has to compare the ranges.
Fields dialogueFields() {
    // As positions for nthKey, a and b are 0 and 1, bP to bU are 145 to 150, and ck is 166. That
    // leaves 2 to 144 free for the phrases and 151 to 165 for the faces. The list is not const
    // because both groups are appended to it.
    Fields fields{
        {"a", Dialogue::scoreTexts}, {"b", Dialogue::phrases}, {"bP", Dialogue::phraseShowing},
        {"bQ", Dialogue::phraseSpoken}, {"bR", Dialogue::speaker}, {"bS", Dialogue::phrasesByLanguage},
        {"bT", Dialogue::scoreTextsByLanguage}, {"bU", Dialogue::speechPos}, {"ck", Dialogue::voiceByFace},
        {"cl", Dialogue::skipRequested}, {"cn", Dialogue::currentPhrase}, {"co", Dialogue::pageCharsLeft},
        {"cp", Dialogue::pagePause}, {"cq", Dialogue::endDelay}, {"cs", Dialogue::words},
        {"ct", Dialogue::wordIndex}, {"cu", Dialogue::panelLineCount}, {"cv", Dialogue::panelLines},
        {"cw", unreadInt}, {"cB", Dialogue::phraseList}, {"cC", Dialogue::phraseListActive},
        {"cD", Dialogue::phraseListIndex}, {"cF", Dialogue::faceCounter}, {"cG", Dialogue::mouthFrame},
    };
    // c to bO: the phrases that the game shows.
    constexpr int32_t NeverShown[] = {0, 2, 3, 13, 16, 25, 26, 27, 28, 29, 30, 32, 38, 40, 41, 42, 44, 45, 46, 47, 48};
    // There are two counters: phrase goes through all the numbers, while key moves on only when a
    // phrase is given one. It starts at 2, as a and b are taken. Phrase 0 is skipped, so phrase 1
    // gets c; 2 and 3 are skipped, so phrase 4 gets d and phrase 5 gets e. The last key may be 144
    // at most, because 145 is bP, which phraseShowing has.
    for (int32_t phrase = 0, key = 2; phrase < PhraseCount; ++phrase) {
        // The binary search relies on NeverShown being in ascending order. In an unsorted list it
        // could miss a number; that phrase would then take a key, and each phrase after it would
        // move on by one. Adding or removing a number shifts the later keys in the same way, so
        // the list is part of what the keys mean.
        if (std::ranges::binary_search(NeverShown, phrase)) continue;
        // The key is counted up only here, after the check, so a skipped phrase leaves no gap. The
        // cast turns the loop's number back into the enumeration by which phraseNumbers is
        // indexed.
        fields.emplace_back(nthKey(key++), Dialogue::phraseNumbers[static_cast<Phrase>(phrase)]);
    }
    // bV to cj: the faces.
    for (int32_t key = 151; int8_t& face : Dialogue::faceNumbers.numbers) {
        // The loop variable is a reference, so each entry is made from the element in faceNumbers
        // and not from a copy that ends with the round. The keys follow the order of the array.
        // Fifteen faces fill 151 to 165, bV to cj; a sixteenth would get ck, which already belongs
        // to voiceByFace.
        fields.emplace_back(nthKey(key++), face);
    }
    // The entries are not in the order of their keys: those written by hand come first, then the
    // phrases, then the faces, so cG stands before c. A search through them has to compare keys
    // and cannot stop early.
    return fields;
}

// One list serves all the languages, which keyedClasses fills in as the template's argument. Each
// of those classes must have static members with these seven names; if one is missing, the build
// fails at the line in keyedClasses that asks for it. A text added here thus has to be added to
// six classes.
template <typename Texts>
Fields textFields() {
    // The keys a to g are the same for every language, and only the class key tells them apart:
    // the menu's lines are f under k for German and f under l for English.
    return {
        {"a", Texts::scoreTexts}, {"b", Texts::hoursLine}, {"c", Texts::yesNo}, {"d", Texts::controlModes},
        {"e", Texts::soundModes}, {"f", Texts::menuItems}, {"g", Texts::phrases},
    };
}

}  // namespace

// The class keys agree with the names of the structs behind the aliases: PauseMenu is J_w and
// stands under w, PictureShow is J_e under e, SpiralWipe is J_f under f, and Game is J_Morvek
// under Morvek. Not all static members are listed; the menu's savePath and saveFile, for example,
// have no key. Renaming a member changes only the right half of its pair, and the key stays.
const std::vector<KeyedClass>& keyedClasses() {
    // Being static, the table is built once, on the first call, and the language guarantees this
    // even when several threads arrive together. The helpers run only then, so their lists are not
    // put together again for each lookup. Being const, it cannot gain or lose entries afterwards.
    static const std::vector<KeyedClass> classes{
        // The engine and the world.
        {"Morvek", gameFields()},
        {"ZE", {{"h", Window::titles}}},
        {"ZC", {
            {"a", Keyboard::upHeld}, {"b", Keyboard::downHeld}, {"c", Keyboard::rightHeld},
            {"d", Keyboard::leftHeld}, {"e", Keyboard::spacePressed}, {"f", Keyboard::qHeld},
            {"g", Keyboard::rHeld}, {"h", Keyboard::ctrlHeld}, {"i", Keyboard::enterHeld},
            {"j", Keyboard::escapeHeld}, {"k", Keyboard::shiftHeld}, {"l", Keyboard::wHeld},
            {"m", Keyboard::f1Held}, {"n", Keyboard::digitRequest}, {"o", Keyboard::leftPressed},
            {"p", Keyboard::rightPressed}, {"q", unreadInt}, {"r", Keyboard::leftArmed},
            {"s", Keyboard::rightArmed}, {"t", Keyboard::spaceArmed}}},
        {"b", {
            {"a", Entity::tint}, {"b", Entity::fadeColour}, {"c", Entity::fadeStep}, {"d", Entity::fadeAlpha},
            {"e", Entity::fadeTowards}, {"f", Entity::fadeActive}, {"g", Entity::fadeRunning},
            {"h", Entity::lightWidth}, {"i", Entity::lightHeight}, {"j", Entity::lampWidth},
            {"k", Entity::lampHeight}}},
        {"s", {{"a", Sprite::fireBurning}}},
        {"c", {
            {"a", Tables::frameRects}, {"b", Tables::friarFrames}, {"c", Tables::noviceFrames},
            {"d", Tables::defaultFrameTable}, {"e", Tables::henFrames}, {"f", Tables::directionLists},
            {"g", Tables::approachOffsets}, {"h", Tables::sightRects}, {"i", Tables::edgeTargets},
            {"j", Tables::spriteOffsets}, {"k", Tables::floorRowOffsets}, {"l", Tables::probeTable},
            {"m", Tables::stepVectors}}},
        {"q", {
            {"a", MapGrid::jar}, {"b", MapGrid::graves}, {"c", MapGrid::postern}, {"d", MapGrid::grid},
            {"e", MapGrid::outdoorScreens}, {"f", MapGrid::cryptScreens}, {"g", MapGrid::libraryScreens},
            {"h", MapGrid::positionVariantScreens}, {"i", MapGrid::workshop}, {"j", MapGrid::baths},
            {"k", MapGrid::graveScreens}, {"l", MapGrid::keepGate}, {"m", MapGrid::trial},
            {"n", MapGrid::relicHallScreens}, {"o", MapGrid::relicHall}, {"p", MapGrid::cellAtNight},
            {"q", MapGrid::choir}, {"r", MapGrid::mirror}}},
        {"ZA", {
            {"a", Doors::passages}, {"b", Doors::currentShape}, {"c", Doors::doors}, {"d", Doors::game},
            {"e", Doors::pictures}, {"f", Doors::leafLengths}, {"g", Doors::openingDistances},
            {"h", Doors::startingDoors}, {"i", Doors::narrowLeaf}, {"j", Doors::tallLeaf},
            {"k", Doors::stoneSlab}, {"l", Doors::shapes}, {"m", Doors::openingClips},
            {"n", Doors::closingClips}}},
        {"x", {
            {"a", Objects::objects}, {"b", Objects::frameCounter}, {"c", Objects::spriteFrames},
            {"d", Objects::iconCells}, {"e", Objects::initialPlacement}}},
        {"a", {{"a", Camera::followedIndex}, {"b", Camera::chosenIndex}, {"c", Camera::digitTargets}}},
        {"ZB", {{"a", SaveSlots::store}}},

        // The story and its words.
        {"ZD", {
            {"a", Clock::day}, {"b", Clock::hour}, {"c", Clock::hourCountdown}, {"d", Clock::lastHourHandled},
            {"e", Clock::advanceRequested}, {"f", Clock::nightReminder}, {"g", Clock::lampLit},
            {"h", Clock::earlyDays}, {"i", Clock::lampOil}, {"j", Clock::lampState},
            {"k", Clock::darkCountdown}, {"l", Clock::hourTimes7}, {"m", Clock::hourDurations}}},
        {"g", storyFields()},
        {"t", {{"a", Progress::progressBits}}},
        {"j", dialogueFields()},
        {"k", textFields<GermanTexts>()},
        {"l", textFields<EnglishTexts>()},
        {"m", textFields<SpanishTexts>()},
        {"n", textFields<FrenchTexts>()},
        {"o", textFields<ItalianTexts>()},
        {"p", textFields<PolishTexts>()},

        // The cast.
        {"pb.a", {
            {"a", Abbot::waitCounter}, {"b", Abbot::friarPlaceStatus}, {"c", Abbot::allGathered},
            {"d", Abbot::cameraHold}, {"e", Abbot::ceremonyPhrase}, {"f", Abbot::outOfSightCounter},
            {"g", Abbot::primeMasks}, {"h", Abbot::primePhrases}, {"i", Abbot::sextPhrases},
            {"j", Abbot::sextMasks}, {"k", Abbot::vespersMasks}, {"l", Abbot::places}}},
        {"pb.b", {
            {"a", Novice::followCounter}, {"b", Novice::withheld}, {"c", Novice::sceneControl},
            {"d", Novice::game}, {"e", Novice::nextState}, {"f", Novice::places}}},
        {"pb.c", {
            {"a", Villager::places}, {"b", Villager::dayRoute}, {"c", Villager::mealRoute},
            {"d", Villager::awayForNight}}},
        {"pb.e", {{"a", Assistant::places}, {"b", Assistant::route}}},
        {"pb.f", {
            {"a", Inquisitor::places}, {"b", Inquisitor::morningRoute}, {"c", Inquisitor::afternoonRoute}}},
        {"pb.g", {{"a", Girl::places}}},
        {"pb.h", {{"a", Hen::places}, {"b", Hen::route}}},
        {"pb.i", {
            {"a", Friar::autoWalkOff}, {"b", Friar::controlsReversed}, {"c", Friar::playerHasControl},
            {"d", Friar::scriptedDy}, {"e", Friar::walkTarget}, {"f", Friar::lastDirection},
            {"g", Friar::mouseButton}, {"h", Friar::mouseReleased}, {"i", Friar::slideCounter},
            {"j", Friar::fumesCounter}, {"k", Friar::inputBurst}, {"l", Friar::places},
            {"m", Friar::followedCharacter}}},
        {"pb.j", {{"a", BlindMonk::finaleCounter}, {"b", BlindMonk::places}}},
        {"pb.k", {{"a", Librarian::spriteRefresh}, {"b", Librarian::warnCounter}, {"c", Librarian::places}}},
        {"pb.l", {{"a", Glazier::places}, {"b", Glazier::route}}},
        {"pb.m", {{"a", Cellarer::places}, {"b", Cellarer::route}, {"c", Cellarer::outOfSightCounter}}},
        {"pb.n", {{"a", Brunolt::places}, {"b", Brunolt::route}, {"c", Brunolt::bottleRoute}}},
        {"pb.o", {
            {"a", Herbalist::delayCounter}, {"b", Herbalist::places}, {"c", Herbalist::route},
            {"d", Herbalist::shortRoute}}},
        {"pb.p", {{"a", Soldier::places}, {"b", Soldier::route}}},
        {"pb.q", {{"a", ElderFriar::places}}},
        {"pb.r", {{"a", Quillard::places}}},

        // Screens.
        {"r", {
            {"a", Intro::fadeSteps}, {"d", Intro::slideNames}, {"e", Intro::holdFrames},
            {"f", Intro::tracksLoaded}, {"g", Intro::slideImages}, {"k", Intro::counter},
            {"l", Intro::slideIndex}, {"m", Intro::state}, {"n", Intro::fogScroll}, {"p", Intro::running}}},
        {"y", {
            {"a", Parchment::parchmentState}, {"b", Parchment::currentText}, {"c", Parchment::firstText},
            {"d", Parchment::finalText}, {"e", Parchment::pendingTrack}, {"f", Parchment::currentChar},
            {"g", Parchment::strokePos}, {"h", Parchment::inkColour}, {"i", Parchment::penX},
            {"j", Parchment::penY}, {"k", Parchment::pictureWidth}, {"l", Parchment::pictureHeight},
            {"m", Parchment::textPos}, {"n", Parchment::leftMargin}, {"o", Parchment::topMargin},
            {"p", Parchment::glyphData}, {"r", Parchment::unrollRow}, {"s", Parchment::pictureX},
            {"t", Parchment::pictureY}, {"u", Parchment::glyphCounter}, {"v", Parchment::acuteMark},
            {"w", Parchment::graveMark}, {"x", Parchment::circumflexMark}, {"y", Parchment::apostropheMark},
            {"z", Parchment::cedillaMark}, {"A", Parchment::dotMark}, {"B", Parchment::barMark},
            {"C", Parchment::ogonekMark}}},
        {"w", {
            {"a", PauseMenu::chosenSlot}, {"c", PauseMenu::showExtras}, {"d", PauseMenu::gameObject},
            {"e", PauseMenu::slotDirectory}, {"f", PauseMenu::cursor}, {"g", PauseMenu::screen},
            {"h", PauseMenu::slotLabels}, {"i", PauseMenu::extrasShown}, {"l", PauseMenu::menuItems},
            {"m", PauseMenu::controlModes}, {"n", PauseMenu::yesNo}, {"o", PauseMenu::soundModes},
            {"p", PauseMenu::menuItemsByLanguage}, {"q", PauseMenu::controlModesByLanguage},
            {"r", PauseMenu::yesNoByLanguage}, {"s", PauseMenu::soundModesByLanguage},
            {"t", PauseMenu::dayWordByLanguage}, {"u", PauseMenu::emptyWordByLanguage},
            {"v", PauseMenu::currentList}}},
        {"u", {{"c", ExploredMap::visited}, {"d", ExploredMap::mapX}, {"e", ExploredMap::mapY}}},
        {"e", {
            {"a", PictureShow::pictureNames}, {"b", PictureShow::pictures}, {"c", PictureShow::fadeLevel},
            {"d", PictureShow::pictureIndex}, {"e", PictureShow::state}, {"g", PictureShow::running}}},
        {"f", {
            {"a", SpiralWipe::running}, {"b", SpiralWipe::cursorX}, {"c", SpiralWipe::cursorY},
            {"d", SpiralWipe::rightRun}, {"e", SpiralWipe::downRun}, {"f", SpiralWipe::leftRun},
            {"g", SpiralWipe::upRun}, {"h", SpiralWipe::colour}, {"i", SpiralWipe::secondPass},
            {"j", SpiralWipe::flipColour}, {"k", SpiralWipe::sideCount}, {"l", SpiralWipe::side},
            {"m", SpiralWipe::burst}}},

        // Overlays.
        {"v", {
            {"a", Scoreboard::hoursLine}, {"e", Scoreboard::scrollCounter}, {"f", Scoreboard::numeralTable},
            {"g", Scoreboard::hoursLineByLanguage}}},
        {"z", {
            {"b", Clues::animationNames}, {"d", Clues::hintX}, {"e", Clues::hintY}, {"f", Clues::hintIndex},
            {"g", Clues::framesLeft}, {"h", Clues::animationIndex}}},
        {"h", {
            {"d", Halos::lightSlots}, {"e", Halos::haloCellWidth}, {"f", Halos::haloCellHeight},
            {"g", Halos::sleepFrameOrder}, {"h", Halos::sleepEnabled}}},
        {"ZJ", {{"b", ViewFrame::hourAlpha}}},
        {"d", {
            {"a", DeveloperPanel::panelOn}, {"b", DeveloperPanel::lightAll}, {"c", DeveloperPanel::lineX},
            {"d", DeveloperPanel::lineY}, {"f", DeveloperPanel::characterNames}}},
        {"pa.d", {{"a", RainLayer::rainPercentByHour}}},
        {"pa.f", {{"a", FogLayer::fogPercentByHour}}},
        {"pa.g", {{"a", SnowLayer::snowPercentByHour}}},

        // Audio.
        {"pc.a", {
            {"a", MusicManager::titleTrack}, {"b", MusicManager::incidentalTrack},
            {"c", MusicManager::dayTrack1}, {"d", MusicManager::dayTrack2},
            {"e", MusicManager::parchmentIntroTrack}, {"f", MusicManager::parchmentFinalTrack},
            {"g", MusicManager::originalTrack}, {"h", MusicManager::pianolaTrack},
            {"i", MusicManager::trackCount}, {"j", MusicManager::nightTrack},
            {"k", MusicManager::churchTrack}, {"l", MusicManager::trackNames},
            {"m", MusicManager::maxVolumes}}},
        {"pc.b", {
            {"a", Sounds::footstepClipA}, {"b", Sounds::footstepClipB}, {"c", Sounds::pickupClip},
            {"d", Sounds::scriptoriumNoiseClip}, {"e", Sounds::kitchenNoiseClip}, {"f", Sounds::triangleClip},
            {"g", Sounds::bellsClip}, {"h", Sounds::pageClip}, {"i", Sounds::penClip},
            {"j", Sounds::churchDoorOpensClip}, {"k", Sounds::churchDoorClosesClip},
            {"l", Sounds::doorOpensClip}, {"m", Sounds::doorClosesClip}, {"n", Sounds::libraryDoorOpensClip},
            {"o", Sounds::libraryDoorClosesClip}, {"p", Sounds::altarOpensClip},
            {"q", Sounds::altarClosesClip}, {"r", Sounds::gateClip}, {"s", Sounds::knockClip},
            {"t", Sounds::friarVoice}, {"u", Sounds::noviceVoice}, {"v", Sounds::abbotVoice},
            {"w", Sounds::elderFriarVoice}, {"x", Sounds::brunoltVoice}, {"y", Sounds::herbalistVoice},
            {"z", Sounds::blindMonkVoice}, {"A", Sounds::assistantVoice}, {"B", Sounds::cellarerVoice},
            {"C", Sounds::inquisitorVoice}, {"D", Sounds::girlVoice}, {"E", Sounds::glazierVoice},
            {"F", Sounds::librarianVoice}, {"G", Sounds::soundOn}, {"H", Sounds::musicOn},
            {"I", Sounds::voicesOn}, {"J", Sounds::audioMode}, {"K", Sounds::villagerVoice},
            {"L", Sounds::clipVolumes}, {"N", Sounds::clipNames}, {"O", Sounds::clips}}},
        {"pc.c", {{"a", Ambience::ambientNames}}},
    };
    // The reference stays good after the return because the table is static and lasts until the
    // program ends. Callers can keep it, or pointers into it, without a copy of their own.
    return classes;
}
// clang-format on
