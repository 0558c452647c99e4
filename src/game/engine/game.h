#pragma once

#include <cstdint>
#include <memory>

#include "game/engine/characters.h"
#include "game/engine/height_area.h"
#include "game/engine/move_commands.h"
#include "game/engine/path_search.h"
#include "game/engine/sprite_placement.h"
#include "game/engine/view.h"
#include "game/world/screens.h"
#include "rt/graphics.h"
#include "rt/random.h"

struct J_ZE;
using Window = J_ZE;
struct J_pa_a;
using Weather = J_pa_a;
struct J_pc_a;
using MusicManager = J_pc_a;
struct J_pc_c;
using Ambience = J_pc_c;

constexpr int32_t LanguageCount = 6;

/// The game. Each topic of its engine is one of its bases; here is what they share.
struct J_Morvek : JObj, View, HeightArea, PathSearch, MoveCommands, Characters, SpritePlacement {
    static constexpr int32_t FullObedience = 46;

    static std::unique_ptr<J_Morvek> game;
    static std::unique_ptr<Window> frame;
    static std::unique_ptr<MusicManager> music;

    // Settings.
    static inline JArr<jstring> languageCodes;
    static inline int32_t languageIndex = 1;
    static inline bool keyboardControl = true;  ///< Classic control, as against directional.
    static inline int32_t scale = 4;
    static inline int32_t outerWidth = 0;
    static inline int32_t outerHeight = 0;

    // The length of a frame in milliseconds, and the lengths to choose from.
    static inline int32_t framePeriod = 100;
    static inline int32_t normalPeriod = 33;
    static inline int32_t fastPeriod = 5;
    static inline int32_t slowPeriod = 250;
    static inline int32_t menuPeriod = 16;
    static inline int32_t parchmentPeriod = 6;

    // What owns the frame.
    static inline bool framesEnabled = false;
    static inline bool pictureShowRunning = false;
    static inline bool mapViewOpen = false;
    static inline bool endScreenShown = false;
    static inline bool menuOpen = false;
    static inline bool newGameRequested = false;
    static inline bool loadRequested = false;
    static inline int32_t paintCounter = 0;
    static inline int32_t logicCounter = 0;  ///< The world steps when this is odd.
    static inline bool stepDone = false;     ///< While it is clear, the world steps at once.

    // How the game stands.
    static inline int32_t obedience = 0;
    static inline bool gameOver = false;
    static inline bool solved = false;
    static inline Passes doorAccess;  ///< The doors that open at this hour, for those who have their pass.
    static inline bool noviceFlag = false;  ///< Saved, but only ever cleared.

    // Drawing.
    static inline JGraphics* graphics = nullptr;
    static inline bool redrawPending = false;  ///< For the scoreboard.
    static inline JImage* spriteSheet = nullptr;
    static inline JImage* objectSheet = nullptr;  ///< The sprite sheet without a tint.
    static inline JImage* shadowImage = nullptr;
    static inline JArr<int32_t> visibleSprites;
    static inline int32_t visibleCount = 0;
    static inline int32_t changedCount = 0;
    static inline Tint tintBlack, tintDay, tintEvening, tintNight, tintDeep, tintUpperFloor, tintDark,
        tintFire;

    // The tables under the names by which the engine knows them.
    static inline auto& frameRects = Tables::frameRects;
    static inline auto& defaultFrameTable = Tables::defaultFrameTable;
    static inline auto& directionLists = Tables::directionLists;
    static inline auto& approachOffsets = Tables::approachOffsets;
    static inline auto& sightRects = Tables::sightRects;
    static inline auto& edgeTargets = Tables::edgeTargets;
    static inline auto& spriteOffsets = Tables::spriteOffsets;
    static inline auto& floorRowOffsets = Tables::floorRowOffsets;
    static inline auto& probeTable = Tables::probeTable;
    static inline auto& stepVectors = Tables::stepVectors;

    JImage backBuffer;
    JImage mapImage;
    JGraphics backGraphics;
    JGraphics mapGraphics;
    std::unique_ptr<Bytes> roomsData;
    std::unique_ptr<Bytes> heightsData;
    std::unique_ptr<Weather> weather;
    std::unique_ptr<Ambience> ambience;
    JRandom random;
    int32_t lightFrame = 0;
    bool haloDrawn = false;  ///< Beside the sprite that is being drawn.
    /// No tile is drawn outside this rectangle.
    int32_t clipX = 0;
    int32_t clipY = 0;
    int32_t clipWidth = 0;
    int32_t clipHeight = 0;

    J_Morvek();
    ~J_Morvek() override;

    static void classInit();
    /// Loads and makes all that the game needs. Raises FileNotFoundException for what it cannot do without.
    void initGame();

    static const jstring& languageCode() { return languageCodes[languageIndex]; }
    static void redrawScoreboard();

    /// In which direction on the screen a point lies from the friar: east is down and to the right.
    static Orientation clickQuadrant(int32_t x, int32_t y);
    static void mousePressed(int32_t x, int32_t y, bool rightButton);
    static void mouseReleased();

    JObj* getField(const char* key) override;
    bool setField(const char* key, int32_t value) override;
};
using Game = J_Morvek;
