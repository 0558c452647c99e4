#pragma once

#include <cstdint>
#include <optional>

#include "presentation/screens/save_file.h"
#include "rt/image.h"

struct J_Morvek;
using Game = J_Morvek;

/// The options, and the slots for saving and loading.
struct J_w : JObj {
    using Texts = JArr<jstring>;

    enum Page : int32_t { MainList = 0, SlotsToSave = 1, SlotsToLoad = 2 };
    /// The lines of the main list.
    enum Option : int32_t {
        Continue = 0,
        Save = 1,
        Load = 2,
        SoundMode = 3,
        MusicSwitch = 4,
        Control = 5,
        Fullscreen = 6,
        Extras = 7,
        Restart = 8,
        Exit = 9,
    };

    static inline Game* gameObject = nullptr;
    static inline JImage* menuBox = nullptr;
    static inline Page screen = MainList;
    static inline Texts* currentList = nullptr;
    static inline int32_t cursor = 0;

    /// The icons, the oil gauge and the friar's sliding past corners.
    static inline bool showExtras = true;
    static inline bool extrasShown = true;  ///< What the menu says of them.

    /// The slot that was chosen last, for saving or for loading.
    static inline int32_t chosenSlot = 0;
    static inline SaveSlotDirectory slotDirectory;
    static inline Texts slotLabels;
    static inline jstring savePath;
    static inline std::optional<SaveFile> saveFile;

    static inline JArr<Texts*> menuItemsByLanguage, controlModesByLanguage, yesNoByLanguage;
    static inline JArr<Texts*> soundModesByLanguage;
    static inline Texts dayWordByLanguage, emptyWordByLanguage;
    // The same in the player's language.
    static inline Texts* menuItems = nullptr;
    static inline Texts* controlModes = nullptr;
    static inline Texts* yesNo = nullptr;
    static inline Texts* soundModes = nullptr;
    static inline jstring dayWord, emptyWord;

    static void classInit();
    static void initMenu(Game& game);

    /// One frame.
    static void runPauseMenu();
    /// The size is that of the list; the box behind it is always the same.
    static void drawMenu(int32_t width, int32_t height);
    static void buildSlotLabels();
    static jstring onOffText(bool on) { return (*yesNo)[on ? 1 : 0]; }
};
using PauseMenu = J_w;
