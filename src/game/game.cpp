/*
 * Builds the game on its do-nothing default ports, and plays a numbered bang recording.
 */
#include "game/game.h"

TGame::TGame(IClock& clock, TRandom& random)
    : Sound(&SilentSound), Session(&NoSession), Shell(&NoShell), Clock(clock), Rng(random) {}

void TGame::PlayRandomBang() { Sound->PlayWave("bang" + std::to_string(Rng.Random(5) + 1)); }
