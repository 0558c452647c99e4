/*
 * Packs a character's walk into a bit stream and plays that stream back one command at a time.
 * Writing takes each step on the character's own fields and encodes what came of it, while a
 * `Rehearsal` remembers where he stood and puts him back. Playing reads a command, probes the
 * ground afresh and takes the step, or restores a snapshot if the step does not come off. Both
 * share the probed heights and the step vector in static fields, so these must be set before a
 * step uses them. Both must also agree on `onSlope`, since it decides how the bits are read.
 */
#include "game/engine/move_commands.h"

#include "game/engine/game.h"

namespace {

using Code = MoveCommands::Code;
using Snapshot = MoveCommands::Snapshot;

/// The rows of `stepCodes`.
enum StepCode : int32_t { AlongSlope, StepUp, DownSlope, StepDown, OnLevel };

/// The trailing zeros push the last byte out of the writer.
constexpr Code EndCode{0x1000, 12};
// From the top bit this is 0001 0000, so the first four bits read from a cleared stream are the
// end.
constexpr signed char EndOfCommandsByte = 0x10;

constexpr int32_t ProbeSize = 4;
/// As `heightAhead`: a wall, a drop, or ground that differs under the two feet.
constexpr int32_t Impassable = 2;
/// The phase of a character who stands with his feet together.
constexpr int32_t StandingPhase = 2;

void write(const Code& code) {
    MoveCommands::writeCommandBits(code.bits, code.count);
}

// Needed between writing and reading, which use the same fields differently: the writer lets
// `commandBit` reach 8, the reader wraps from 7 to 0. `commandByte` may keep old bits, because
// eight new ones push them out and the reader loads it afresh at bit 0.
void rewind(Entity& character) {
    character.commandIndex = 0;
    character.commandBit = 0;
    character.commandsEnded = false;
}

// Keeps the low byte of each field; `restore` gives `height` and `commandByte` their sign back.
// The array of commands is not kept, which is how a rehearsal can leave new ones behind.
Snapshot snapshotOf(const Entity& walker) {
    const auto byte = [](auto field) { return static_cast<uint8_t>(field); };
    return {byte(walker.orientation),   byte(walker.x),          byte(walker.y),
            byte(walker.height),        byte(walker.goingDown),  byte(walker.onSlope),
            byte(walker.turnedOnSlope), byte(walker.commandBit), byte(walker.commandByte),
            byte(walker.commandIndex)};
}

void restore(Entity& walker, const Snapshot& snapshot) {
    Entity::placeCharacter(walker, {static_cast<Orientation>(snapshot.orientation), snapshot.x, snapshot.y,
                                    static_cast<int8_t>(snapshot.height)});
    walker.goingDown = snapshot.goingDown != 0;
    walker.onSlope = snapshot.onSlope != 0;
    walker.turnedOnSlope = snapshot.turnedOnSlope != 0;
    walker.commandBit = snapshot.commandBit;
    walker.commandByte = static_cast<int8_t>(snapshot.commandByte);
    walker.commandIndex = snapshot.commandIndex;
}

/// A character's position is the south-east cell of the four that he covers, so it is under his front foot
/// when he faces east or south, and under his back foot otherwise.
bool positionTrails(const Entity& walker) {
    return walker.orientation == North || walker.orientation == West;
}

void moveOn(Entity& walker) {
    walker.x += MoveCommands::stepX;
    walker.y += MoveCommands::stepY;
}

// `rise` is 1 or -1. Facing north or west he moves twice here; facing east or south the second
// move comes in `stepAlongSlope`, when he leaves the slope.
void stepOntoSlope(Entity& walker, int32_t rise) {
    walker.onSlope = true;
    walker.goingDown = rise < 0;
    walker.height += rise;
    moveOn(walker);
    if (positionTrails(walker)) moveOn(walker);
}

void stepAlongSlope(Entity& walker, int32_t rise) {
    walker.goingDown = rise < 0;
    walker.height += rise;
    moveOn(walker);
    // Equal heights mean that the slope ends here: 1 then 2 climbs on, 1 then 1 reaches the top,
    // -1 then -1 the foot.
    if (MoveCommands::heightBeyond != MoveCommands::heightAhead) return;
    walker.onSlope = false;
    if (!positionTrails(walker)) moveOn(walker);
}

bool isOneStep(int32_t rise) {
    return rise == 1 || rise == -1;
}

/// False when something is in the way.
bool tryProbedStep(Entity& walker) {
    const int32_t ahead = MoveCommands::heightAhead;
    const int32_t beyond = MoveCommands::heightBeyond;
    // On a slope `heightAhead` comes from the nearer row, so someone standing in the farther one
    // needs a test of his own. On level ground his mark is in `heightAhead` and fails as a height:
    // 0x10 is neither 0 nor one step.
    if (walker.onSlope && (beyond == Game::TakenByCharacter || beyond == Game::TakenByNovice)) return false;
    if (walker.onSlope && walker.turnedOnSlope) {
        // Walking across a slope keeps the height, so only a difference of 0 will do.
        if ((positionTrails(walker) ? beyond : ahead) != 0) return false;
        moveOn(walker);
    } else if (ahead != 0 && !isOneStep(ahead)) {
        return false;
    } else if (walker.onSlope) {
        stepAlongSlope(walker, ahead);
    } else if (ahead != 0) {
        stepOntoSlope(walker, ahead);
    } else {
        moveOn(walker);
    }
    return true;
}

void takeStepVector(const Entity& walker) {
    const Offset step = Game::stepVectors.row(walker.orientation);
    MoveCommands::stepX = step.dx;
    MoveCommands::stepY = step.dy;
}

/// Outside the loaded area nothing can be probed, and the ground is taken to be as the command says.
void assumeGround(const Entity& walker, MoveCommand command) {
    const auto assume = [](int32_t ahead, int32_t beyond) {
        MoveCommands::heightAhead = ahead;
        MoveCommands::heightBeyond = beyond;
    };
    // A probe that fails returns before it sets the step vector, which would still be that of an
    // earlier step.
    takeStepVector(walker);
    // Each pair leads `tryProbedStep` into the branch that the command stands for: on a slope, 1
    // and 1 step off the top, 1 and 2 climb on, 0 and 0 walk across it. Turns and the end do not
    // get here.
    switch (command) {
    case MoveCommand::StepUp: return assume(1, 1);
    case MoveCommand::StepDown: return assume(-1, -1);
    case MoveCommand::Ahead: return walker.onSlope ? assume(-1, -2) : assume(0, 0);
    default: return walker.turnedOnSlope ? assume(0, 0) : assume(1, 2);
    }
}

/// Two who block each other would otherwise keep choosing the same way round, in step.
void sometimesHesitate(Entity& walker) {
    constexpr int32_t OneTimeIn = 7;
    constexpr int32_t LongestWait = 15;
    JRandom& random = Game::game->random;
    // The mask gives 0..15 even for a negative number.
    if (random.nextInt() % OneTimeIn == 0) walker.waitCounter = random.nextInt() & LongestWait;
}

}  // namespace

Rehearsal::Rehearsal(Entity& character) : walker(character), before(snapshotOf(character)) {
    rewind(walker);
}

Rehearsal::~Rehearsal() {
    restore(walker, before);
    // The restored position belongs to the old commands; the new ones start at index 0.
    rewind(walker);
}

void MoveCommands::initCommands() {
    // From the top bit: 1, 010, 011 011 and 011. A half turn is two turns left, and three quarters
    // to the right are one to the left. Row 0 would read as a step, so callers first check that a
    // turn is needed.
    turnCodes = {{0x8000, 1}, {0x4000, 3}, {0x6C00, 6}, {0x6000, 3}};
    // In the order of `StepCode`: 10, 0010, 11, 0011 and 1. The last is also the start of two
    // others, and only `onSlope` tells them apart.
    stepCodes = {{0x8000, 2}, {0x2000, 4}, {0xC000, 2}, {0x3000, 4}, {0x8000, 1}};
    moveSnapshot = decltype(moveSnapshot)(1);
    probeGrid = Bytes(ProbeSize * ProbeSize);
}

void MoveCommands::clearCommands() {
    clearCommandsOf(Game::current->who());
}

void MoveCommands::clearCommandsOf(Who who) {
    rewind(character(who));
    character(who).commands[0] = EndOfCommandsByte;
}

void MoveCommands::writeCommandBits(int32_t value, int32_t count) {
    Entity& walker = *Game::current;
    for (int32_t i = 0; i < count; ++i) {
        // A full byte is stored only when another bit follows. After 0010 and the end code, 0010
        // 0001 is stored and the last eight zeros stay in `commandByte`.
        if (walker.commandBit == 8) {
            walker.commands[walker.commandIndex] = walker.commandByte;
            ++walker.commandIndex;
            walker.commandBit = 0;
        }
        walker.commandByte = static_cast<int8_t>(walker.commandByte << 1 | (value >> (15 - i) & 1));
        ++walker.commandBit;
    }
}

void MoveCommands::writeTurnCommands(Orientation wanted) {
    write(turnCodes.row(quartersBetween(wanted, Game::current->orientation)));
}

void MoveCommands::writeEndCommand() {
    write(EndCode);
}

// Refuses nothing, unlike `applyStep`, so the way must already have been found free. Climbing a
// flight gives 0010 onto it, 10 for each step up it and 0010 off its top.
void MoveCommands::emitStepCommand() {
    Entity& walker = *Game::current;
    walker.goingDown = false;
    StepCode code = walker.onSlope ? AlongSlope : OnLevel;
    if (walker.onSlope && !walker.turnedOnSlope) {
        stepAlongSlope(walker, heightAhead == 1 ? 1 : -1);
        // The step itself clears `onSlope` where the slope ends, so the code can be chosen only
        // afterwards.
        if (!walker.onSlope) {
            code = walker.goingDown ? StepDown : StepUp;
        } else if (walker.goingDown) {
            code = DownSlope;
        }
    } else if (!walker.onSlope && isOneStep(heightAhead)) {
        stepOntoSlope(walker, heightAhead);
        code = walker.goingDown ? StepDown : StepUp;
    } else {
        moveOn(walker);
    }
    write(stepCodes.row(code));
}

void MoveCommands::writeMove(Orientation orientation) {
    Entity& walker = *Game::current;
    if (walker.orientation != orientation) {
        // A quarter turn on a slope swaps along and across it, as the executed turn will.
        if (walker.onSlope && quartersBetween(walker.orientation, orientation) % 2 != 0) {
            walker.turnedOnSlope = !walker.turnedOnSlope;
        }
        // The turn is worked out from the old orientation, and the probe below needs the new one.
        writeTurnCommands(orientation);
        walker.orientation = orientation;
    }
    // At the very edge of the area the ground is taken to go on as it was.
    if (!probeStep()) takeStepVector(walker);
    emitStepCommand();
}

void MoveCommands::writeStepCommands(Orientation orientation) {
    const Rehearsal rehearsal(*Game::current);
    writeMove(orientation);
    // Must come before `rehearsal` is destroyed, which rewinds the position that the writer uses.
    writeEndCommand();
}

int32_t MoveCommands::readCommandBit() {
    Entity& walker = *Game::current;
    if (walker.commandBit == 0) {
        walker.commandByte = walker.commands[walker.commandIndex];
        ++walker.commandIndex;
    }
    const int32_t bit = walker.commandByte >> (7 - walker.commandBit) & 1;
    walker.commandBit = (walker.commandBit + 1) % 8;
    return bit;
}

// 1 ahead (on a slope 10 along it, 11 down it); 01x a turn; 001x a step up or down; 0001 the end; 0000 again.
MoveCommand MoveCommands::nextMoveCommand() {
    Entity& walker = *Game::current;
    const auto one = [] { return readCommandBit() != 0; };
    // The second bit is read only on a slope. If `onSlope` were not as it was when the step was
    // written, every later command would be read from the wrong bit.
    if (one()) return !walker.onSlope || one() ? MoveCommand::Ahead : MoveCommand::AlongSlope;
    if (one()) return one() ? MoveCommand::TurnLeft : MoveCommand::TurnRight;
    if (one()) return one() ? MoveCommand::StepDown : MoveCommand::StepUp;
    if (one()) {
        walker.commandsEnded = true;
        return MoveCommand::End;
    }
    // On a slope 0000 is one more step along it; on level ground the stream starts again from its
    // first byte.
    if (walker.onSlope) return MoveCommand::AlongSlope;
    rewind(walker);
    return nextMoveCommand();
}

void MoveCommands::executeMoveCommand() {
    Entity& walker = *Game::current;
    if (walker.commandsEnded) return;
    // Taken before the command is read, so that restoring it also moves the stream back and a
    // refused step is tried again.
    moveSnapshot.setRow(0, snapshotOf(walker));
    const MoveCommand command = nextMoveCommand();
    if (command == MoveCommand::End) return;
    if (command == MoveCommand::TurnLeft) return turnCurrent(QuarterLeft);
    if (command == MoveCommand::TurnRight) return turnCurrent(QuarterRight);

    // Cleared first: if it is still false after `applyStep`, the step counts as refused.
    Game::spriteUpdated = false;
    if (!probeStep()) assumeGround(walker, command);
    applyStep();
    if (Game::spriteUpdated) return;
    restore(walker, moveSnapshot.row(0));
    sometimesHesitate(walker);
}

bool MoveCommands::probeStep() {
    const int32_t height = Game::current->height;
    return probeAhead(height - Game::floorBase(height));
}

bool MoveCommands::probeAhead(int32_t relativeHeight) {
    const Entity& walker = *Game::current;
    if (!Game::currentInArea()) return false;

    const ProbeLayout layout = Game::probeTable.row(walker.orientation);
    const Offset first = walker.onSlope ? layout.firstOnSlope : layout.firstOnLevel;
    for (int32_t row = 0; row < ProbeSize; ++row) {
        for (int32_t column = 0; column < ProbeSize; ++column) {
            const int32_t x = Game::localX + first.dx + row * layout.nextRow.dx + column * layout.nextCell.dx;
            const int32_t y = Game::localY + first.dy + row * layout.nextRow.dy + column * layout.nextCell.dy;
            const signed char cell = Game::cellAt(x, y);
            // For a walker at 5, a free cell of 6 gives 1. A taken cell 0x15 gives 0x10, whatever
            // its height.
            const int32_t probed =
                cell <= Game::WallHeight ? cell - relativeHeight : cell & Game::OccupancyBits;
            probeGrid[row * ProbeSize + column] = static_cast<signed char>(probed);
        }
    }
    // On a slope two cells in line show whether it goes on. On level ground the two cells side by
    // side must agree: 1 and 0 make `Impassable`.
    if (walker.onSlope) {
        heightAhead = probeGrid[NearLeft];
        heightBeyond = probeGrid[FarLeft];
    } else {
        heightBeyond = probeGrid[FarRight];
        heightAhead = probeGrid[FarLeft] == heightBeyond ? heightBeyond : Impassable;
    }
    takeStepVector(walker);
    return true;
}

void MoveCommands::applyStep() {
    Entity& walker = *Game::current;
    // Only a step that descends sets it again.
    walker.goingDown = false;
    if (tryProbedStep(walker)) advancePhase();
}

void MoveCommands::advancePhase() {
    Entity& walker = *Game::current;
    walker.phase = (walker.phase + 1) & 7;
    Game::updateCurrentSprite();
}

void MoveCommands::turnCurrent(int32_t quarters) {
    Entity& walker = *Game::current;
    walker.phase = StandingPhase;
    // After a half turn he faces along a slope, or across it, as before.
    if (walker.onSlope && quarters % HalfTurn != 0) walker.turnedOnSlope = !walker.turnedOnSlope;
    walker.orientation = turned(walker.orientation, quarters);
    Game::updateCurrentSprite();
}

void MoveCommands::stepTowards(int32_t list) {
    const Entity& walker = *Game::current;
    Game::toLocal(walker.x, walker.y);
    const int32_t height = Game::cellAt(Game::localX, Game::localY) & Game::HeightBits;
    for (const int8_t direction : Game::directionLists.row(list)) {
        const Offset step = Game::stepVectors.row(direction);
        const int32_t x = Game::localX + step.dx;
        const int32_t y = Game::localY + step.dy;
        // With `searching` false this neither marks nor queues the cell. The walker's own
        // occupancy must be off the area by now, since the cells he would cover overlap those he
        // stands on; both ways out put it back.
        if (!Game::expandCell(x, y, Game::cellAt(x, y), height, /*searching=*/false)) continue;
        writeStepCommands(static_cast<Orientation>(direction));
        Game::markIfInArea(walker.occupancy);
        return Game::updateCharacter();
    }
    Game::markIfInArea(walker.occupancy);
}
