#pragma once

#include <cstdint>

#include <memory>

#include "rt/array.h"
#include "rt/graphics.h"

/// The opening and the closing tale, written dot by dot.
struct J_y : JObj {
    enum State : int32_t { Idle = -1, Starting = 0, Reading = 1, Writing = 2, TurningPage = 3, NewPage = 4 };

    static inline State parchmentState = Idle;
    static inline std::unique_ptr<Bytes> firstText;
    static inline std::unique_ptr<Bytes> finalText;
    static inline Bytes* currentText = nullptr;

    static void classInit() {}
    static void loadParchmentResources();

    /// Each begins its text, with its music, on the next frame that the parchment gets.
    static void startFirstText();
    static void startFinalText();
    static void paintParchment(JGraphics& room, JGraphics& back);
};
using Parchment = J_y;
