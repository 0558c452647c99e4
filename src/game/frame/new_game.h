#pragma once

/// Answers `Game::newGameRequested`: puts the whole world as it is on the first morning or, with
/// `Game::loadRequested`, as the chosen slot has it. A slot that is not sound leaves the game as it was.
void startRequestedGame();
