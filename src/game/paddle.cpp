#include "game/game.h"

namespace {

constexpr int EdgeMargin = 5;
constexpr double ComputerStep = 3.0;

}  // namespace

void TPlayerSprite::DoMove(int moveCount) {
    if (Game.Frozen()) return;

    // Two players at one keyboard: the left one takes the second component.
    // Otherwise the lone local player always steers with the main one.
    const bool twoLocal = Game.Player1->Controller == ctLocal && Game.Player2->Controller == ctLocal;
    const TDXInput* input;
    if (twoLocal) {
        input = IsLeft ? &Game.DXInput2 : &Game.DXInput;
    } else if (IsLeft) {
        input = &Game.DXInput;
    } else {
        input = Game.Player1->Controller == ctRemote ? &Game.DXInput : &Game.DXInput2;
    }

    const int surfaceHeight = Game.Surface.Height();
    switch (Controller) {
        case ctRemote:
            break;
        case ctComputer: {
            // Aim the middle at the ball's top edge; a paddle on target still
            // steps up, so it wobbles by 3 pixels.
            const double target = Game.Ball->Y - (Height / 2);
            const double ny = target > Y ? Y + ComputerStep : Y - ComputerStep;
            if (surfaceHeight - Game.Player2->Height - EdgeMargin > ny && ny > EdgeMargin) Y = ny;
            break;
        }
        case ctLocal: {
            const double lag = static_cast<double>(moveCount);
            double ny = Y;
            if (input->JoyX() != 0 || input->JoyY() != 0) {
                ny = Y + lag * (static_cast<double>(input->JoyY()) / 1000.0);
            } else {
                if (input->IsOn(TInputState::Up)) ny = Y - 1 - 0.3 * lag;
                if (input->IsOn(TInputState::Down)) ny = Y + 2 + 0.3 * lag;
            }
            if (surfaceHeight - Game.Player1->Height - EdgeMargin > ny && ny > EdgeMargin) Y = ny;
            break;
        }
    }
    Collision();
}

int TPlayerSprite::HitLevel(double m) const {
    const int g = Height / 8;
    for (int i = 1; i <= 4; ++i) {
        if (m >= Y + Height - i * g || m <= Y + i * g) return 4 - i;
    }
    return -1;
}

void TPlayerSprite::DoCollision(TSprite& sprite, bool& done) {
    // Only the side that owns the rally applies hits: then Player1 is local.
    if (Game.Player1->Controller != ctLocal || &sprite != Game.Ball.get()) return;

    Game.PlayRandomBang();
    Game.Sound->JoltJoystick();

    const double m = Game.Ball->Y + (Game.Ball->Height / 2);
    const int level = HitLevel(m);
    if (level >= 0) {
        Game.BallDY = Game.BallDY >= 0 ? level : -level;
        if (level == 0) Game.BallSpeed -= 1;
        if (Game.BallSpeed < 2) Game.BallSpeed = 2;
        if (level >= 3) Game.BallSpeed += 1;
        if (Game.BallSpeed > 3) Game.BallSpeed = 3;
    }

    // Send the ball away from this paddle, even if it already heads away.
    Game.BallDX = -Game.BallDX;
    if (Game.BallDX < 0 && IsLeft) Game.BallDX = -Game.BallDX;
    if (Game.BallDX > 0 && !IsLeft) Game.BallDX = -Game.BallDX;

    if (Game.Rng.Random(3) == 1) {
        Game.BallDX = Game.BallDX >= 0 ? Game.BallDX + 1 : Game.BallDX - 1;
        if (Game.BallDX < -6) Game.BallDX = -6;
        if (Game.BallDX > 6) Game.BallDX = 6;
    }
    // The || matters: a level ball always gets the tilt, and the third number
    // is drawn only when the tilt happens.
    if (Game.Rng.Random(3) == 1 || Game.BallDY == 0) {
        Game.BallDY += Game.Rng.Random(3) - 1;
        if (Game.BallDY < -6) Game.BallDY = -6;
        if (Game.BallDY > 6) Game.BallDY = 6;
    }
    done = true;
}
