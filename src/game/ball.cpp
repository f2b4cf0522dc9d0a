#include "game/game.h"

// The ball steps BallSpeed x (BallDX, BallDY) per live tick, whatever the
// tick's length. A step past a side edge scores; one past the top or bottom
// bounces. Either way the ball stays where it was on that axis for this tick.
void TBallSprite::DoMove(int /*moveCount*/) {
    if (Game.Frozen()) return;
    // On a network client the ball follows the host's messages.
    if (Game.Player1->Controller == ctRemote) return;

    const double nx = X + Game.BallSpeed * Game.BallDX;
    const double ny = Y + Game.BallSpeed * Game.BallDY;
    const int surfaceWidth = Game.Surface.Width();
    const int surfaceHeight = Game.Surface.Height();

    if (nx + Width > surfaceWidth) {
        Game.BallDX = -Game.BallDX;
        Game.ScorePoint(Game.Player1->Score);
    } else if (nx < 0) {
        Game.BallDX = -Game.BallDX;
        Game.ScorePoint(Game.Player2->Score);
    } else {
        X = nx;
    }

    if (ny + Height > surfaceHeight || ny < 0) {
        Game.BallDY = -Game.BallDY;
        Game.PlayRandomBang();
    } else {
        Y = ny;
    }
}
