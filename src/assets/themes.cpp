/*
 * Switches the playfield's look by pointing the background, both paddles and the ball at one of
 * the three picture sets in Themes, indexed by the theme number.
 */
#include "assets/themes.h"

#include "game/game.h"

namespace {

struct TThemePictures {
    const char* Background;
    const char* LeftPaddle;
    const char* RightPaddle;
    const char* Ball;
};

constexpr TThemePictures Themes[] = {
    {"classic_bg", "panel1", "panel2", "classic_ball"},
    {"tennis_bg", "p1_yellow", "p2_yellow", "yellow_ball"},
    {"baseball_bg", "p1_brown", "p2_brown", "brown_ball"},
};

}  // namespace

void use_classic(TGame& game, int theme) {
    // An out-of-range number, or a playfield not yet set up, changes nothing.
    if (theme < 0 || theme > 2 || !game.Background) return;
    const TThemePictures& t = Themes[theme];
    game.Background->SetImage(&game.ImageList.Find(t.Background));
    game.Player1->SetImage(&game.ImageList.Find(t.LeftPaddle));
    game.Player2->SetImage(&game.ImageList.Find(t.RightPaddle));
    game.Ball->SetImage(&game.ImageList.Find(t.Ball));
}
