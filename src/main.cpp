/*
 * Hands initStatics and startGame to runProgram, whose result becomes the exit code.
 */
#include "native/game_entry.h"
#include "native/program.h"

int main(int argc, char** argv) {
    return runProgram(argc, argv, {initStatics, startGame});
}
