/*
 * Builds the playfield at start-up: SetupPlayfield fills the game's image catalogue, then
 * CreatePlayfieldSprites makes the status font, the background, the ball and both paddles. Every
 * sprite looks its picture up by name in that catalogue, so the catalogue has to be filled first.
 * The font and sprites are stored in the TGame passed in.
 */
#include "assets/playfield_setup.h"

#include "assets/image_catalogue.h"
#include "assets/status_font.h"
#include "game/game.h"

void SetupPlayfield(TGame& game) {
    LoadImageCatalogue(game.ImageList);
    CreatePlayfieldSprites(game);
}

void CreatePlayfieldSprites(TGame& game) {
    game.DXPowerFont1 = MakeStatusFont(game.ImageList);

    game.Background = std::make_unique<TBackgroundSprite>(game.Engine, 1, 1);
    game.Background->SetImage(&game.ImageList.Find("classic_bg"));
    game.Background->SetCell(0, 0, 0);
    // Z -2 keeps the background below the ball and both paddles, which sit at Z 1.
    game.Background->SetZ(-2);

    game.Ball = std::make_unique<TBallSprite>(game.Engine, game);
    game.Ball->SetImage(&game.ImageList.Find("classic_ball"));
    game.Ball->X = TGame::ViewWidth / 2;
    game.Ball->Y = TGame::ViewHeight / 2;
    game.Ball->SetZ(1);

    const TPictureItem& left = game.ImageList.Find("panel1");
    game.Player1 = std::make_unique<TPlayerSprite>(game.Engine, game);
    game.Player1->SetImage(&left);
    // Centres the paddle vertically from its picture's height. For example, a 480 high view and an
    // 80 high picture give Y 200.
    game.Player1->Y = (TGame::ViewHeight - left.Height()) / 2;
    game.Player1->X = 50.0;
    game.Player1->SetZ(1);
    game.Player1->IsLeft = true;
    game.Player1->Score = 0;
    game.Player1->Controller = ctLocal;

    const TPictureItem& right = game.ImageList.Find("panel2");
    game.Player2 = std::make_unique<TPlayerSprite>(game.Engine, game);
    game.Player2->SetImage(&right);
    game.Player2->Y = (TGame::ViewHeight - right.Height()) / 2;
    // Mirrors the left paddle's 50 pixel margin, so the right paddle's right edge stays 50 pixels
    // inside the surface width.
    game.Player2->X = game.Surface.Width() - 50 - right.Width();
    game.Player2->SetZ(1);
    game.Player2->IsLeft = false;
    game.Player2->Score = 0;
    game.Player2->Controller = ctComputer;
}
