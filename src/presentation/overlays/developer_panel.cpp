/*
 * Writes the state of the character followed by the camera as lines of text over the view.
 * paintDebugPanel stores the target and the starting position in shared fields, then calls the
 * line helpers, which format a value and pass it to drawShadowedLine. Each line moves lineY down,
 * so the order of the calls is the order on screen.
 */
#include "presentation/overlays/developer_panel.h"

#include "game/engine/game.h"
#include "game/story/clock.h"
#include "game/world/camera.h"
#include "presentation/drawing.h"

namespace {

constexpr int32_t Margin = 8;
constexpr int32_t LineHeight = 10;

// Two digits are the minimum, not a limit: 10 gives 0A and 300 gives 12C.
jstring hex(int32_t value) {
    return formatInt(u"%02X", value);
}

}  // namespace

void J_d::classInit() {
    panelOn = lightAll = false;
    // The order matters, as paintDebugPanel looks a name up by the character's id, 0 to 16.
    characterNames = {u"Ostrevan", u"Pelko",    u"Dunstavo", u"Abad",     u"Corvellin", u"Maltrese",
                      u"Ulbrand",  u"Revalto",  u"Aldumer",  u"Quillard", u"Brunolt",   u"Aldeano",
                      u"Chica",    u"Fastrane", u"Dorimel",  u"Soldado",  u"Gallina"};
}

void J_d::paintDebugPanel(JGraphics& graphics) {
    if (!panelOn) return;
    clipTo(graphics, WholeView);
    // The line helpers draw through this pointer, so it must be set before the first of them is
    // called.
    panelGraphics = &graphics;
    lineX = lineY = Margin;

    // followedIndex finds the character, but the name is taken by the id stored in it.
    const Entity& followed = character(Camera::followedIndex);
    const Sprite& sprite = Game::spriteOf(followed);
    drawShadowedLine(u"Personanje = " + characterNames[followed.id]);
    drawHexLine(u"Estado = ", followed.state);
    drawHexLine(u"Orientación = ", followed.orientation);
    drawHexPairLine(u"Posición = ", followed.x, followed.y);
    drawHexLine(u"Altura = ", followed.height);
    drawHexPairLine(u"Posición Local = ", sprite.rotatedU, sprite.rotatedV);
    drawBoolLine(u"Bajando = ", followed.goingDown);
    drawBoolLine(u"En desnivel = ", followed.onSlope);
    drawBoolLine(u"Girado en desnivel = ", followed.turnedOnSlope);
    drawHex4Line(u"Destino = ", followed.destination);
    drawHex4Line(u"Destino ha llegado = ", followed.reached);
    drawHex4Line(u"Objetos = ", followed.carried.bits);
    drawHex4Line(u"Duracion momento dia = ", Clock::hourCountdown);
    drawHexLine(u"Habitación = ", Game::currentScreen);
}

void J_d::drawShadowedLine(const jstring& text) {
    // Advances before drawing: from a margin of 8 the first line stands at 18 and the fourteenth
    // at 148.
    lineY += LineHeight;
    panelGraphics->color = colorBlack;
    // The black copy, one pixel right and down, must come first so that the white text covers it
    // and stays legible on any background.
    panelGraphics->drawString(text, lineX + 1, lineY + 1);
    panelGraphics->color = colorWhite;
    panelGraphics->drawString(text, lineX, lineY);
}

void J_d::drawHexLine(const jstring& label, int32_t value) {
    drawShadowedLine(label + hex(value));
}

// Pads to four digits, so 10 reads 000A; this suits wider values such as the bits of the carried
// objects.
void J_d::drawHex4Line(const jstring& label, int32_t value) {
    drawShadowedLine(label + formatInt(u"%04X", value));
}

// Both values go on one line, so a position takes a single step of lineY.
void J_d::drawHexPairLine(const jstring& label, int32_t first, int32_t second) {
    drawShadowedLine(label + hex(first) + u", " + hex(second));
}

void J_d::drawBoolLine(const jstring& label, bool value) {
    drawShadowedLine(label + value);
}
