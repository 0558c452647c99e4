#pragma once

#include <cstdint>
#include <memory>

#include "native/frame.h"
#include "rt/array.h"
#include "rt/graphics.h"
#include "rt/jstring.h"

struct J_Morvek;
using Game = J_Morvek;

/// The one window: it decides which screen owns a frame, and passes keys and mouse on to the game.
struct J_ZE : JLib_JFrame {
    static inline JArr<jstring> titles;

    int32_t width = 0;
    int32_t height = 0;
    bool fullscreen = false;

    static void classInit();
    /// Makes the window and runs the game's set-up.
    static std::unique_ptr<J_ZE> create(Game& game);

    void paint(JGraphics& graphics) override;
    void toggleFullscreen() override;
    int32_t framePeriod() const override;
    int32_t currentScreen() const override;

    void keyPressed(const JKeyEvent& event) override;
    void keyReleased(const JKeyEvent& event) override;
    void mouseMoved(const JMouseEvent& event) override;
    void mousePressed(const JMouseEvent& event) override;
    void mouseReleased(const JMouseEvent& event) override;

    void initCursor();
    void setCursor(int32_t shape);
    /// The event's position in the game's picture.
    int32_t toLogicalX(const JMouseEvent& event) const;
    int32_t toLogicalY(const JMouseEvent& event) const;

    JObj* getField(const char* key) override;
    bool setField(const char* key, int32_t value) override;

private:
    void show(JImage& picture, JGraphics& graphics) const;
    int32_t marginX() const;
    int32_t marginY() const;

    Game* game = nullptr;
    int32_t paintsToSkip = 2;
    bool spareFlag = false;  ///< Reached only by its key.
};
using Window = J_ZE;
