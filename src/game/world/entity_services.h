#pragma once

#include <cstdint>

#include "game/world/tint.h"
#include "rt/graphics.h"
#include "rt/streams.h"

// Class-level services that the registry knows as a part of the entity class.

struct J_b;
using Entity = J_b;

/// A fade of the whole picture to or from one colour.
struct ScreenFade {
    static constexpr int32_t Black = 0x000000;

    static inline int32_t fadeColour = 0;  ///< 0xRRGGBB.
    static inline int32_t fadeStep = 0;    ///< Change of alpha for each frame drawn.
    static inline int32_t fadeAlpha = 0;
    static inline bool fadeTowards = false;
    static inline bool fadeActive = false;   ///< The overlay is drawn, also once it has stopped changing.
    static inline bool fadeRunning = false;  ///< The overlay is still changing.

    static void fadeTo(int32_t colour, int32_t step);
    static void fadeFrom(int32_t colour, int32_t step);
    static void drawFade(JGraphics& graphics);
    static void stopFade() { fadeActive = false; }
    static bool isFading() { return fadeRunning; }
};

/// Paletted pictures in the light of the hour and the room.
struct TintedImages {
    static inline Tint tint;

    /// The picture with its palette multiplied by `tint`; null, with a message, when it is missing.
    static JImage* loadTintedImage(const jstring& path);
};

/// The pictures of the novice's lamp.
struct LampPictures {
    static inline JImage* lightImage = nullptr;  ///< Two frames side by side.
    static inline int32_t lightWidth = 0;        ///< Of one frame.
    static inline int32_t lightHeight = 0;
    static inline JImage* lampImage = nullptr;  ///< The oil gauge: the oil above, the vessel below.
    static inline int32_t lampWidth = 0;
    static inline int32_t lampHeight = 0;

    static bool lampIsInView();
    /// Whether the lamp throws a halo, as it does by night in a room that has light of its own.
    static bool lampLightsRoom();
};

/// What happens in the monastery when an hour begins.
struct HourEvents {
    /// Acts once in each hour, however often it is called.
    static void runHourEvents();
};

/// Reads the slot chosen in the pause menu.
struct SlotReader {
    /// Whether the slot holds a game that can be played on. One that does not is reported. Changes nothing.
    static bool checkChosenSlot();
    /// Lays the slot over a game that has just been reset.
    static void loadGame();
    static void readEntityRecord(Entity& entity, JDataInputStream& in);
};
