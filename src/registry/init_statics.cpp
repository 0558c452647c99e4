#include "native/game_entry.h"
#include "registry/classes.h"

namespace {

template <typename... Classes>
void initInOrder() {
    (Classes::classInit(), ...);
}

}  // namespace

// The order matters where one class takes over what another has built: the game the tables; the scoreboard,
// the menu and the dialogue the texts; the dialogue and the doors the clip ids; the abbot the phrase numbers.
void initStatics() {
    initInOrder<Tables, Game, DeveloperPanel, PictureShow, SpiralWipe, Entity, Halos, GermanTexts, Sprite,
                EnglishTexts, SpanishTexts, FrenchTexts, ItalianTexts, Window, PolishTexts, MapGrid, Intro,
                Progress, ExploredMap, Scoreboard, PauseMenu, Objects, Parchment, Clues, Story, Ambience,
                MusicManager, Sounds, Dialogue, Doors, SaveSlots, Keyboard, Clock, ViewFrame, Camera,
                FireLayer, RainLayer, FogLayer, SnowLayer, Weather, Spark, Drop, Flake, Abbot, Novice,
                Villager, Script, Assistant, Inquisitor, Girl, Hen, Friar, BlindMonk, Librarian, Glazier,
                Cellarer, Brunolt, Herbalist, Soldier, ElderFriar, Quillard>();
}
