#pragma once

#include <cstdint>

#include "rt/graphics.h"

/// The slides before the game.
struct J_r : JObj {
    enum State : int32_t {
        LoadingPictures = 0,
        LoadingMusic = 1,
        FadingIn = 2,
        Holding = 3,
        FadingOut = 4,
        Closing = 5,
    };
    /// The last three make one picture: the monk and the title stay, and the prompt pulses over them.
    enum Slide : int32_t { Loading = 0, Monk = 5, Title = 6, Prompt = 7, SlideCount = 8 };

    static inline bool running = false;
    static inline State state = LoadingPictures;
    static inline int32_t slideIndex = 0;
    static inline float slideAlpha = 0;
    /// While holding, the frames left; while closing, the darkness.
    static inline int32_t counter = 0;
    static inline int32_t fogScroll = 0;
    static inline bool tracksLoaded = false;

    // By slide.
    static inline JArr<jstring> slideNames;
    static inline JArr<float> fadeSteps;
    static inline JArr<int32_t> holdFrames;
    static inline JArr<JImage*> slideImages;

    // The window in the corner, from back to front.
    static inline JImage* moonImage = nullptr;
    static inline JImage* fogImage = nullptr;
    static inline JImage* windowImage = nullptr;

    static inline jstring folderSuffix;
    static inline jstring pictureFolder;

    static void classInit();
    static void initIntro();
    static void resetIntro();
    /// After the last slide comes the last slide again.
    static void nextSlide();
    /// False once the intro is over.
    static bool paintIntro(JGraphics& graphics);
};
using Intro = J_r;
