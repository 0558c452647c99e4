/*
 * Sends a character's opening and his steps to the script written for him. Both public functions
 * look up the character's id in one constant table of function pointers, so a script is chosen by
 * its position alone.
 */
#include "game/cast/cast.h"

#include <array>

#include "game/cast/abbot.h"
#include "game/cast/assistant.h"
#include "game/cast/blind_monk.h"
#include "game/cast/brunolt.h"
#include "game/cast/cellarer.h"
#include "game/cast/elder_friar.h"
#include "game/cast/friar.h"
#include "game/cast/girl.h"
#include "game/cast/glazier.h"
#include "game/cast/hen.h"
#include "game/cast/herbalist.h"
#include "game/cast/inquisitor.h"
#include "game/cast/librarian.h"
#include "game/cast/novice.h"
#include "game/cast/quillard.h"
#include "game/cast/soldier.h"
#include "game/cast/villager.h"

namespace {

struct Role {
    void (*placeAtStart)(Entity&);
    void (*think)(Entity&);
};

// The pack expands in the order given, so a script's place in the list becomes the id that it
// answers to.
template <typename... Scripts>
constexpr std::array<Role, sizeof...(Scripts)> RolesOf{Role{Scripts::placeAtStart, Scripts::think}...};

/// In the order of `Who`.
constexpr std::array<Role, CharacterCount> Roles =
    RolesOf<Friar, Novice, Librarian, Abbot, Assistant, Herbalist, BlindMonk, Inquisitor, Cellarer, Quillard,
            Brunolt, Villager, Girl, ElderFriar, Glazier, Soldier, Hen>;

// The operator[] of std::array does not check its index, so the id is checked first.
const Role& roleOf(const Entity& character) {
    checkIndex(character.id, CharacterCount);
    return Roles[character.id];
}

}  // namespace

void placeAtStart(Entity& character) {
    roleOf(character).placeAtStart(character);
}

void think(Entity& character) {
    roleOf(character).think(character);
}
