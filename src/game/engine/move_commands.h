#pragma once

#include <cstdint>

#include "game/world/entity.h"
#include "rt/array.h"

/// A command as it is read back. What a step means depends on whether the walker is on a slope.
enum class MoveCommand : int32_t {
    End = -1,
    AlongSlope = 0,  ///< Upwards, or across.
    Ahead = 1,       ///< On level ground; on a slope, downwards.
    TurnRight = 2,
    TurnLeft = 3,
    StepUp = 4,  ///< Onto a slope, or off its top.
    StepDown = 5,
};

/// The bit stream of steps and turns that a character follows: its writer, its reader, and the steps
/// themselves.
///
/// The operations work on `Game::current`.
struct MoveCommands {
    /// The top `count` of 16 bits.
    struct Code {
        int32_t bits, count;
    };

    /// A walker before a command, to be put back if it is refused.
    struct Snapshot {
        uint8_t orientation, x, y, height, goingDown, onSlope, turnedOnSlope, commandBit, commandByte,
            commandIndex;
    };

    /// The middle cells of the two rows of `probeGrid` that are furthest ahead.
    enum ProbeCell : int32_t { FarLeft = 1, FarRight = 2, NearLeft = 5, NearRight = 6 };

    /// By the quarter turns to the right that are needed.
    static inline Table<Code> turnCodes;
    static inline Table<Code> stepCodes;
    static inline Table<Snapshot, signed char> moveSnapshot;

    /// The 4x4 cells before the walker: each a height relative to his, or the occupancy of a taken cell.
    static inline Bytes probeGrid;
    static inline int32_t heightAhead = 0;
    static inline int32_t heightBeyond = 0;
    static inline int32_t stepX = 0;
    static inline int32_t stepY = 0;

    static void initCommands();

    static void clearCommands();
    static void clearCommandsOf(Who who);
    static void writeCommandBits(int32_t value, int32_t count);
    static void writeTurnCommands(Orientation wanted);
    static void writeEndCommand();
    /// Takes the probed step on the character himself, and writes its code.
    static void emitStepCommand();
    /// Writes a turn towards `orientation` if one is needed, and a step.
    static void writeMove(Orientation orientation);
    /// Makes one such move the whole of the stream.
    static void writeStepCommands(Orientation orientation);

    static int32_t readCommandBit();
    static MoveCommand nextMoveCommand();
    static void executeMoveCommand();

    /// False when the character is outside the loaded area, where nothing can be probed.
    static bool probeStep();
    static bool probeAhead(int32_t relativeHeight);
    /// Takes the probed step, unless something is in the way.
    static void applyStep();
    static void advancePhase();
    static void turnCurrent(int32_t quarters);
    /// Starts one step in the first direction of a row of `Tables::directionLists` that is free.
    static void stepTowards(int32_t list);
};

/// Commands are written by walking the character along his way. For as long as this lives, that walk is only
/// a rehearsal: at its end he is back where he stood, with the new commands ready to be read.
class Rehearsal {
public:
    explicit Rehearsal(Entity& character);
    Rehearsal(const Rehearsal&) = delete;
    Rehearsal& operator=(const Rehearsal&) = delete;
    ~Rehearsal();

private:
    Entity& walker;
    MoveCommands::Snapshot before;
};
