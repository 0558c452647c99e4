/*
 * Plays the slides before the game as a state machine that takes one step a frame. Each frame
 * advance moves the state on, draw paints the result, and skip handles a confirmation last, so its
 * effect shows a frame later. A slide fades in and holds; the prompt then pulses until the player
 * confirms, after which the picture darkens and running ends. State, slide, opacity and counter
 * are shared statics. classInit must come before initIntro, and initIntro before the first
 * paintIntro.
 */
#include "presentation/screens/intro.h"

#include <algorithm>
#include <utility>

#include "game/engine/game.h"
#include "game/frame/keyboard.h"
#include "presentation/audio/music_manager.h"
#include "presentation/fading.h"

namespace {

struct SlideTiming {
    const char16_t* name;
    float fadeStep;
    int32_t holdFrames;
};

// A row's place is its slide number, so the rows must keep the order of Intro::Slide. classInit
// copies them into the arrays that the other functions read.
constexpr SlideTiming Slides[Intro::SlideCount] = {
    {u"loading.png", 0.02F, 1},  {u"brendoval.png", 0.01F, 50}, {u"ostrelyne.png", 0.02F, 100},
    {u"novela.png", 0.02F, 100}, {u"pelicula.png", 0.02F, 100}, {u"monje.png", 0.02F, 100},
    {u"logo.png", 0.02F, 100},   {u"pulsa.png", 0.04F, 50},
};

void loadPictures() {
    const auto load = [](const jstring& name) { return loadImage(Intro::pictureFolder + name); };
    Intro::fogImage = load(u"niebla.png");
    Intro::moonImage = load(u"luna.png");
    Intro::windowImage = load(u"ventana.png");
    std::ranges::transform(Intro::slideNames, Intro::slideImages.begin(), load);
}

void startMusic() {
    // The exchange makes a second run of the intro start the title track without loading the
    // tracks again.
    if (!std::exchange(Intro::tracksLoaded, true)) Game::music->loadTracks();
    Game::music->fadeInTrack(MusicManager::titleTrack, MusicManager::FadeIn);
}

void endHold() {
    // The monk and the title skip the fade out because draw keeps them beneath the slides that
    // follow. The prompt does fade out, and as nextSlide then stays on the same slide, it pulses.
    switch (Intro::slideIndex) {
    case Intro::Loading: Intro::state = Intro::LoadingMusic; break;
    case Intro::Monk:
    case Intro::Title: Intro::nextSlide(); break;
    default: Intro::state = Intro::FadingOut; break;
    }
}

void advance() {
    switch (Intro::state) {
    case Intro::LoadingPictures:
        // The state moves on before the loading, so an exception there does not bring the loading
        // back on every frame.
        Intro::state = Intro::FadingIn;
        printingExceptions(loadPictures);
        break;
    case Intro::LoadingMusic:
        startMusic();
        Intro::slideAlpha = 1;
        Intro::state = Intro::FadingOut;
        break;
    case Intro::FadingIn:
        if (!fadeIn(Intro::slideAlpha, Intro::fadeSteps[Intro::slideIndex])) break;
        Intro::state = Intro::Holding;
        Intro::counter = Intro::holdFrames[Intro::slideIndex];
        break;
    case Intro::Holding:
        // A count of 1 ends the hold on its first frame, 50 on the fiftieth.
        if (--Intro::counter <= 0) endHold();
        break;
    case Intro::FadingOut:
        if (fadeOut(Intro::slideAlpha, Intro::fadeSteps[Intro::slideIndex])) Intro::nextSlide();
        break;
    case Intro::Closing:
        if (fadeToBlack(Intro::counter)) Intro::running = false;
        break;
    }
}

void drawWindow(JGraphics& graphics) {
    constexpr Rect Corner{250, 0, 70, 100};
    constexpr int32_t FramesPerPixel = 4;
    const int32_t fogWidth = widthOf(Intro::fogImage);
    const int32_t fogX = Intro::fogScroll / FramesPerPixel;
    clipTo(graphics, Corner);
    graphics.drawImage(Intro::moonImage, 0, 0);
    graphics.drawImage(Intro::fogImage, fogX, 0);
    // The second copy fills the gap to the left of the first. With a fog 200 wide, fogScroll 40
    // puts the copies at 10 and -190, and after 799 the scroll returns to 0 without a jump.
    graphics.drawImage(Intro::fogImage, fogX - fogWidth, 0);
    graphics.drawImage(Intro::windowImage, 0, 0);
    clipTo(graphics, WholePicture);
    // A fog of no width would make the divisor zero.
    if (fogWidth > 0) Intro::fogScroll = (Intro::fogScroll + 1) % (FramesPerPixel * fogWidth);
}

void drawVersion(JGraphics& graphics) {
    constexpr int32_t Margin = 10;
    graphics.fontName = u"TimesRoman";
    graphics.color = colorWhite;
    graphics.drawString(u"v1.3e", Margin, Margin);
}

void drawSlide(JGraphics& graphics) {
    JImage* slide = Intro::slideImages[Intro::slideIndex];
    const Translucent translucent(graphics, Intro::slideAlpha);
    graphics.drawImage(slide, (PictureWidth - widthOf(slide)) / 2, (PictureHeight - heightOf(slide)) / 2);
    if (Intro::slideIndex == Intro::Loading) drawVersion(graphics);
}

void draw(JGraphics& graphics) {
    clear(graphics, WholePicture);
    if (Intro::slideIndex != Intro::Loading) drawWindow(graphics);
    for (int32_t beneath = Intro::Monk; beneath < Intro::slideIndex; ++beneath) {
        graphics.drawImage(Intro::slideImages[beneath], 0, 0);
    }
    drawSlide(graphics);
    if (Intro::state == Intro::Closing) drawDarkness(graphics, WholePicture, Intro::counter);
}

void skip() {
    // Closing already uses counter as the darkness, so another confirmation must not set it back
    // to 0.
    if (Intro::slideIndex == Intro::Loading || Intro::state == Intro::Closing) return;
    if (Intro::slideIndex != Intro::Prompt) return Intro::nextSlide();
    Intro::counter = 0;
    Intro::state = Intro::Closing;
    Game::music->fadeOutMusic(MusicManager::SlowFade);
}

}  // namespace

void J_r::classInit() {
    slideNames = JArr<jstring>(SlideCount);
    fadeSteps = JArr<float>(SlideCount);
    holdFrames = JArr<int32_t>(SlideCount);
    for (int32_t slide = 0; slide < SlideCount; ++slide) {
        slideNames[slide] = Slides[slide].name;
        fadeSteps[slide] = Slides[slide].fadeStep;
        holdFrames[slide] = Slides[slide].holdFrames;
    }
    folderSuffix = u"/intro/";
    fogScroll = 0;
    tracksLoaded = false;
}

void J_r::initIntro() {
    resetIntro();
    slideImages = JArr<JImage*>(SlideCount);
    slideAlpha = 0;
    pictureFolder = Game::languageCode() + folderSuffix;
}

void J_r::resetIntro() {
    state = LoadingPictures;
    slideIndex = Loading;
    running = true;
}

void J_r::nextSlide() {
    state = FadingIn;
    slideAlpha = 0;
    if (slideIndex != Prompt) ++slideIndex;
}

bool J_r::paintIntro(JGraphics& graphics) {
    if (!running) return false;
    Game::framePeriod = Game::normalPeriod;
    advance();
    draw(graphics);
    if (Keyboard::takeConfirmation()) skip();
    return running;
}
