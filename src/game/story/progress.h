#pragma once

#include <cstdint>

#include "game/world/mask.h"
#include "rt/object.h"

enum class Milestone : int32_t {
    InKeepByNight = 0,
    HasLibraryKey = 1,
    HasWorkshopKey = 2,
    HasAbbotsKey = 3,
    InLibrary = 4,
    InLibraryWithLamp = 5,
    HasGloves = 6,
    InLibraryWithLenses = 7,
    HasManuscriptAndLenses = 8,
    AtMirror = 9,
    OpenedMirror = 10,
    InHiddenRoom = 11,
    HasManuscriptOnThirdNight = 12,
    InAbbotsCellWithManuscript = 13,
};

/// How far the investigation has come. It is kept in saved games; the story itself goes by its flags.
struct J_t : JObj {
    static inline Mask<Milestone> progressBits;

    static void classInit() {}
    /// Adds the milestones that hold at this moment.
    static void update();
    static void setProgressBit11() { progressBits.add(Milestone::InHiddenRoom); }
};
using Progress = J_t;
