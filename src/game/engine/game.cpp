/*
 * Builds what the game shares and turns mouse input into the same held directions that the
 * keyboard gives. classInit fills the constant tables, while initGame loads map data and pictures,
 * makes the buffers and characters, and leaves a request for a new game to be taken up later.
 * Mouse presses and releases only set flags in Keyboard and Friar, and have no effect under
 * classic control.
 */
#include "game/engine/game.h"

#include "game/cast/friar.h"
#include "game/engine/required.h"
#include "game/frame/keyboard.h"
#include "game/frame/window.h"
#include "game/story/dialogue.h"
#include "game/world/doors.h"
#include "game/world/fields.h"
#include "presentation/audio/ambience.h"
#include "presentation/audio/music_manager.h"
#include "presentation/audio/sounds.h"
#include "presentation/drawing.h"
#include "presentation/overlays/clues.h"
#include "presentation/overlays/halos.h"
#include "presentation/overlays/scoreboard.h"
#include "presentation/overlays/view_frame.h"
#include "presentation/overlays/weather.h"
#include "presentation/screens/explored_map.h"
#include "presentation/screens/intro.h"
#include "presentation/screens/parchment.h"
#include "presentation/screens/pause_menu.h"

std::unique_ptr<Game> J_Morvek::game;
std::unique_ptr<Window> J_Morvek::frame;
std::unique_ptr<MusicManager> J_Morvek::music;

namespace {

/// What a window's border and title bar add to the picture.
constexpr int32_t BorderWidth = 16;
constexpr int32_t BorderHeight = 39;

void loadLampPictures() {
    LampPictures::lightImage = loadImage(u"luz.png");
    // Only half of the picture's width counts as the light's width: a picture 80 wide gives 40.
    LampPictures::lightWidth = widthOf(LampPictures::lightImage) / 2;
    LampPictures::lightHeight = heightOf(LampPictures::lightImage);
    LampPictures::lampImage = loadImage(u"lampara.png");
    LampPictures::lampWidth = widthOf(LampPictures::lampImage);
    LampPictures::lampHeight = heightOf(LampPictures::lampImage);
}

void loadPictures() {
    Parchment::loadParchmentResources();
    Scoreboard::loadImages();
    loadLampPictures();
    Game::shadowImage = loadImage(u"sombra.png");
    // Both names start on the same image; objectSheet keeps the untinted one when spriteSheet is
    // tinted.
    Game::spriteSheet = Game::objectSheet = requireImage(u"sprites.png");
    Game::tileSheet = requireImage(u"tiles.png");
    Game::tileColours = Recolouring();
    ViewFrame::loadImage();
    Dialogue::init();
    ExploredMap::loadImages();
    Halos::loadImages();
    Clues::loadHintStrip();
    PauseMenu::menuBox = loadImage(u"pergamino2.png");
}

void createBuffers() {
    Game::roomImage = std::make_unique<JImage>(PictureWidth, PictureHeight, JImage::Opaque);
    Game::roomGraphics = std::make_unique<JGraphics>(Game::roomImage.get());
    Game::screenTiles = decltype(Game::screenTiles)(Game::LayersPerScreen);
    Game::mainHeights = Bytes(Game::AreaCells);
    Game::secondHeights = Bytes(Game::AreaCells);
    // Height lookups go through this pointer. loadCharacterArea turns it to secondHeights, and
    // selectMainArea turns it back.
    Game::heights = &Game::mainHeights;
}

}  // namespace

// The images are declared before the graphics in the class, so they exist by the time the graphics
// take their addresses. Keep that order when moving members.
J_Morvek::J_Morvek()
    : backBuffer(PictureWidth, PictureHeight, JImage::Opaque),
      mapImage(PictureWidth, PictureHeight, JImage::WithAlpha),
      backGraphics(&backBuffer),
      mapGraphics(&mapImage),
      random(newNamedRandom("morvek.Morvek#0")) {}

// Defined here because the header only declares Weather and Ambience, and their owning pointers
// need the whole types to destroy them.
J_Morvek::~J_Morvek() = default;

void J_Morvek::classInit() {
    frame.reset();
    graphics = nullptr;
    // languageIndex picks from this list, so its order matters: the default of 1 gives "en". The
    // length must stay equal to LanguageCount.
    languageCodes = {u"es", u"en", u"it", u"fr", u"de", u"pl"};

    tintBlack = {0.0F, 0.0F, 0.0F};
    tintDay = {1.0F, 1.0F, 1.0F};
    tintEvening = {0.9F, 0.8F, 0.7F};
    tintNight = {0.3F, 0.3F, 0.6F};
    tintDeep = {0.15F, 0.15F, 0.3F};
    tintUpperFloor = {0.8F, 0.8F, 0.8F};
    tintDark = {0.8F, 0.8F, 0.4F};
    tintFire = {0.8F, 0.4F, 0.2F};

    initCommands();
    initSearch();
    visibleSprites = JArr<int32_t>(SpriteCount);
}

void J_Morvek::initGame() {
    Sounds::initAudio();
    Doors::game = this;
    roomsData = requireResource(u"mapa/habitaciones.bin");
    // Holds AreaCells bytes for each screen; loadScreenHeights copies out the block that starts at
    // screen * AreaCells.
    heightsData = requireResource(u"mapa/alturas.bin");
    exitsMap = requireResource(u"mapa/salidas.bin");
    // The scale applies to the picture alone. At scale 4 the width is four pictures plus a single
    // border of 16.
    outerWidth = scale * PictureWidth + BorderWidth;
    outerHeight = scale * PictureHeight + BorderHeight;

    PauseMenu::initMenu(*this);
    loadPictures();
    weather = std::make_unique<Weather>();
    ambience = std::make_unique<Ambience>();
    music = std::make_unique<MusicManager>();

    screenLit = true;
    createBuffers();
    // Must follow loadPictures, because the lamp light's sprite takes its size from
    // LampPictures::lightWidth and lightHeight.
    createCharacters();

    // The intro takes the frames first, then the parchment, and only then does the world step.
    Parchment::startFirstText();
    newGameRequested = true;
    Sounds::loadClips();
    Intro::initIntro();
}

// Compares the click with the friar's sprite without applying the window scale, so x and y must be
// in picture coordinates. If his left edge is at 100, the dividing line is 112: a click at x 113
// is to the right, one at 112 to the left. A y equal to the sprite's own counts as above.
Orientation J_Morvek::clickQuadrant(int32_t x, int32_t y) {
    constexpr int32_t MiddleOfFigure = 12;
    const Sprite& sprite = spriteOf(friar());
    const bool above = y <= sprite.y;
    if (x > sprite.x * Sprite::UnitWidth + MiddleOfFigure) return above ? North : East;
    return above ? West : South;
}

void J_Morvek::mousePressed(int32_t x, int32_t y, bool rightButton) {
    if (keyboardControl) return;
    const Orientation quadrant = clickQuadrant(x, y);
    // The quadrant has one value, so exactly one direction is held after a press, and a new press
    // replaces the direction of the last.
    Keyboard::rightHeld = quadrant == East;
    Keyboard::upHeld = quadrant == North;
    Keyboard::leftHeld = quadrant == West;
    Keyboard::downHeld = quadrant == South;
    Friar::lastDirection = Friar::NoDirection;
    Friar::mouseButton = rightButton;
}

void J_Morvek::mouseReleased() {
    // Only notes the release; the held directions stay as they are here.
    if (!keyboardControl) Friar::mouseReleased = true;
}

// The game goes on owning these objects, and each pointer is null until initGame has filled it.
JObj* J_Morvek::getField(const char* key) {
    return getByKey(
        key,
        {{"aQ", roomsData.get()}, {"aR", heightsData.get()}, {"ah", weather.get()}, {"ai", ambience.get()}});
}

bool J_Morvek::setField(const char* key, int32_t value) {
    // clang-format off
    return setByKey(key, value, {
        {"aI", lightFrame}, {"aO", haloDrawn}, {"bI", clipX}, {"bJ", clipY}, {"bK", clipWidth}, {"bL", clipHeight}});
    // clang-format on
}
