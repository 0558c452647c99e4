/*
 * Runs the pause menu a frame at a time: runPauseMenu moves the cursor, lets Escape or a
 * confirmation act, and draws the page if the menu is still open. screen, currentList and cursor
 * describe the page together, and showMainList and showSlots change them as a set. The slot pages
 * are read from the save file whenever they open, and dateOf decides from the directory byte which
 * slots count as filled. Loading and restarting only raise requests in Game. classInit must run
 * before initMenu, and both before the first frame.
 */
#include "presentation/screens/pause_menu.h"

#include <utility>

#include "game/engine/game.h"
#include "game/frame/keyboard.h"
#include "game/frame/window.h"
#include "game/story/clock.h"
#include "game/story/font.h"
#include "presentation/audio/ambience.h"
#include "presentation/audio/music_manager.h"
#include "presentation/audio/sounds.h"
#include "presentation/drawing.h"
#include "presentation/overlays/scoreboard.h"
#include "presentation/overlays/weather.h"
#include "rt/console.h"
#include "rt/resources.h"
#include "texts/by_language.h"

namespace {

/// When a slot's game was saved.
struct Date {
    int32_t day;
    int32_t hour;

    // The day goes in the high half and the hour in the low: day 3, hour 5 is 0x35. The hour must
    // therefore stay below 16.
    signed char toByte() const { return static_cast<signed char>(day << 4 | hour); }
};

/// Nothing for an empty slot, or for one whose directory byte makes no sense.
std::optional<Date> dateOf(int32_t slot) {
    // Days from 8 up make the signed byte negative, and without this cast the shift would give a
    // negative day. A zero byte gives day 0, hence an empty slot.
    const auto byte = static_cast<uint8_t>(PauseMenu::slotDirectory[slot]);
    const Date date{byte >> 4, byte & 0x0F};
    if (date.day < 1 || date.day > DayCount || date.hour >= HoursPerDay) return std::nullopt;
    return date;
}

jstring labelOf(const Date& date) {
    JStringBuffer label;
    label.append(PauseMenu::dayWord).append(date.day).append(u' ');
    for (int32_t i = 0; i < Scoreboard::HourNameLength; ++i) {
        // The hour names lie end to end in one line, all of the same length, so hour 2 starts at
        // twice HourNameLength.
        const auto code = (*Scoreboard::hoursLine)[date.hour * Scoreboard::HourNameLength + i];
        label.append(char16_t{static_cast<uint8_t>(code)});
    }
    return label.toString();
}

/// What stands after an option's name.
jstring settingOf(int32_t option) {
    switch (option) {
    case PauseMenu::SoundMode: return (*PauseMenu::soundModes)[Sounds::audioMode];
    case PauseMenu::MusicSwitch: return PauseMenu::onOffText(Sounds::musicOn);
    case PauseMenu::Control: return (*PauseMenu::controlModes)[Game::keyboardControl ? 0 : 1];
    case PauseMenu::Fullscreen: return PauseMenu::onOffText(Game::frame->fullscreen);
    case PauseMenu::Extras: return PauseMenu::onOffText(PauseMenu::extrasShown);
    default: return u"";
    }
}

void showMainList(PauseMenu::Option highlighted) {
    PauseMenu::screen = PauseMenu::MainList;
    PauseMenu::currentList = PauseMenu::menuItems;
    PauseMenu::cursor = highlighted;
}

void showSlots(PauseMenu::Page page) {
    // The file has to be read first, since the labels are made from the directory it fills.
    PauseMenu::saveFile->read(SaveSlots::store, PauseMenu::slotDirectory);
    PauseMenu::buildSlotLabels();
    PauseMenu::screen = page;
    PauseMenu::currentList = &PauseMenu::slotLabels;
    PauseMenu::cursor = 0;
}

void closeMenu() {
    Game::menuOpen = false;
    Scoreboard::currentFont = Scoreboard::gameFont;
}

void saveInto(int32_t slot) {
    // The copy lets a failed save put the store back as it was. The directory is changed in a copy
    // too, which is moved in only on success.
    std::unique_ptr<Bytes> storeBefore =
        SaveSlots::store ? std::make_unique<Bytes>(*SaveSlots::store) : nullptr;
    SaveSlotDirectory directory = PauseMenu::slotDirectory;
    directory[slot] = Date{Clock::day, numberOf(Clock::hour)}.toByte();
    PauseMenu::chosenSlot = slot;

    // The slots never show a game that is not on the disk.
    if (SaveSlots::saveGame() && PauseMenu::saveFile->write(*SaveSlots::store, directory)) {
        PauseMenu::slotDirectory = std::move(directory);
    } else {
        SaveSlots::store = std::move(storeBefore);
    }
    showMainList(PauseMenu::Save);
}

void loadFrom(int32_t slot) {
    // An empty slot requests nothing and leaves the menu open on the main list.
    if (!dateOf(slot)) return showMainList(PauseMenu::Load);
    PauseMenu::chosenSlot = slot;
    // Both flags are raised here, whereas Restart raises newGameRequested alone.
    Game::loadRequested = Game::newGameRequested = true;
    showMainList(PauseMenu::Continue);
    closeMenu();
}

void nextSoundMode() {
    Game& game = *PauseMenu::gameObject;
    // The step wraps by the number of names, so each language needs one name for each mode, in the
    // order of AudioMode.
    Sounds::audioMode =
        static_cast<Sounds::AudioMode>((Sounds::audioMode + 1) % PauseMenu::soundModes->length);
    Sounds::voicesOn = Sounds::audioMode == Sounds::VoicesAndEffects;
    Sounds::soundOn = Sounds::audioMode != Sounds::Silence;
    if (Sounds::audioMode == Sounds::Silence) game.ambience->stopAmbient();
    if (Sounds::audioMode == Sounds::VoicesAndEffects) {
        // The weather is scheduled before the ambience is updated, because the ambience is given
        // the weather.
        game.weather->scheduleWeather();
        game.ambience->updateAmbient(Game::currentScreen, *game.weather);
    }
}

void toggleMusic() {
    Sounds::musicOn = !Sounds::musicOn;
    if (Sounds::musicOn) {
        Game::music->replayCurrentTrack();
    } else {
        Game::music->stopCurrentTrack();
    }
}

void runOption(int32_t option) {
    Game::invalidateView();
    switch (option) {
    case PauseMenu::Continue:
        Game::redrawPending = true;
        closeMenu();
        break;
    case PauseMenu::Save: showSlots(PauseMenu::SlotsToSave); break;
    case PauseMenu::Load: showSlots(PauseMenu::SlotsToLoad); break;
    case PauseMenu::SoundMode: nextSoundMode(); break;
    case PauseMenu::MusicSwitch: toggleMusic(); break;
    case PauseMenu::Control: Game::keyboardControl = !Game::keyboardControl; break;
    case PauseMenu::Fullscreen: Game::frame->toggleFullscreen(); break;
    case PauseMenu::Extras: PauseMenu::extrasShown = PauseMenu::showExtras = !PauseMenu::showExtras; break;
    case PauseMenu::Restart:
        Game::newGameRequested = true;
        closeMenu();
        break;
    // No break is needed: only the empty default could follow.
    case PauseMenu::Exit: systemExit(0);
    default: break;
    }
}

void chooseLine() {
    // The cursor is an option on the main list and a slot number on the two slot pages.
    switch (PauseMenu::screen) {
    case PauseMenu::MainList: runOption(PauseMenu::cursor); break;
    case PauseMenu::SlotsToSave: saveInto(PauseMenu::cursor); break;
    case PauseMenu::SlotsToLoad: loadFrom(PauseMenu::cursor); break;
    }
}

/// A line for each key-down, be it a press or a repeat.
void moveCursor() {
    int32_t& cursor = PauseMenu::cursor;
    if (std::exchange(Keyboard::upHeld, false)) --cursor;
    if (std::exchange(Keyboard::downHeld, false)) ++cursor;
    // With ten lines, 10 becomes 0 and -1 becomes 9.
    if (cursor >= PauseMenu::currentList->length) cursor = 0;
    if (cursor < 0) cursor = PauseMenu::currentList->length - 1;
}

void drawPage() {
    constexpr int32_t OptionsWidth = 190;
    constexpr int32_t OptionsHeight = 120;
    constexpr int32_t SlotsWidth = 120;
    constexpr int32_t SlotsHeight = 100;
    if (PauseMenu::screen == PauseMenu::MainList) {
        PauseMenu::drawMenu(OptionsWidth, OptionsHeight);
    } else {
        PauseMenu::drawMenu(SlotsWidth, SlotsHeight);
    }
}

}  // namespace

void J_w::classInit() {
    // These tables and the two word lists below are indexed by the same languageIndex, so their
    // languages must stand in one order.
    menuItemsByLanguage = byLanguage([](const auto& texts) { return &texts.menuItems; });
    controlModesByLanguage = byLanguage([](const auto& texts) { return &texts.controlModes; });
    yesNoByLanguage = byLanguage([](const auto& texts) { return &texts.yesNo; });
    soundModesByLanguage = byLanguage([](const auto& texts) { return &texts.soundModes; });
    dayWordByLanguage = {u"DÍA ", u"DAY ", u"DIE ", u"JOUR ", u"TAG ", u"DZIEŃ "};
    emptyWordByLanguage = {u"VACÍO", u"EMPTY", u"VUOTO", u"VIDE", u"LEER", u"PUSTE"};

    slotDirectory = SaveSlotDirectory(SaveSlots::SlotCount);
    slotLabels = Texts(SaveSlots::SlotCount);
    chosenSlot = 0;
    showExtras = extrasShown = true;
    menuBox = nullptr;
}

void J_w::initMenu(Game& game) {
    gameObject = &game;
    savePath = getBaseDir() + u"savedata.bin";
    saveFile.emplace(savePath);

    const int32_t language = Game::languageIndex;
    menuItems = menuItemsByLanguage[language];
    controlModes = controlModesByLanguage[language];
    yesNo = yesNoByLanguage[language];
    soundModes = soundModesByLanguage[language];
    dayWord = dayWordByLanguage[language];
    emptyWord = emptyWordByLanguage[language];
    showMainList(Continue);
}

void J_w::runPauseMenu() {
    Game::framePeriod = Game::menuPeriod;
    Scoreboard::currentFont = Scoreboard::menuFont;
    moveCursor();

    // Taken on every frame, even when Escape wins, so that the confirmation is not left over for
    // the next one.
    const bool confirmed = Keyboard::takeConfirmation();
    if (std::exchange(Keyboard::escapeHeld, false)) {
        showMainList(Continue);
        runOption(Continue);
    } else if (confirmed) {
        chooseLine();
    }
    // The choice may have closed the menu just now.
    if (Game::menuOpen) drawPage();
}

void J_w::drawMenu(int32_t width, int32_t height) {
    constexpr uint32_t Highlight = 0xFFC05050;
    constexpr int32_t HighlightHeight = 9;
    constexpr int32_t LineHeight = 12;
    constexpr int32_t MiddleY = 92;
    // A height of 120 gives 32 as the top and has room for ten lines of 12; 100 gives 42.
    const int32_t top = MiddleY - height / 2;
    JGraphics& graphics = *Game::graphics;

    clipTo(graphics, WholePicture);
    graphics.drawImage(menuBox, (ViewWidth - widthOf(menuBox)) >> 1, (ViewHeight - heightOf(menuBox)) >> 1);
    // Drawn after the box and before the text, so that the letters lie over the bar.
    fill(graphics, {ViewWidth / 2 - width / 2, top + cursor * LineHeight, width, HighlightHeight}, Highlight);
    for (int32_t line = 0; line < currentList->length; ++line) {
        const jstring& name = (*currentList)[line];
        // Only the main list has settings. There the line number is the option, so the names must
        // stand in the order of PauseMenu::Option.
        const jstring text = currentList == menuItems ? name + settingOf(line) : name;
        BitmapFont::drawString(text, BitmapFont::Centred, top + line * LineHeight, graphics);
    }
}

void J_w::buildSlotLabels() {
    for (int32_t slot = 0; slot < slotLabels.length; ++slot) {
        const std::optional<Date> date = dateOf(slot);
        slotLabels[slot] = date ? labelOf(*date) : emptyWord;
    }
}
