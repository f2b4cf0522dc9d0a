#include "test_game.h"

#include <stdexcept>

#include "assets/playfield_setup.h"

// Every asked range is logged, even once the queue is empty and draws fall back to the seeded
// generator. A queued 5 answering Random(3) throws.
int TScriptedRandom::Random(int n) {
    AskedRanges.push_back(n);
    if (Draws.empty()) return TRandom::Random(n);
    const int v = Draws.front();
    Draws.pop_front();
    if (v < 0 || v >= n) throw std::logic_error("scripted draw out of range");
    return v;
}

namespace {

TPictureItem Solid(const char* name, int w, int h, std::uint32_t colour) {
    TPictureItem item;
    item.Name = name;
    item.Picture = TPicture(w, h, colour);
    return item;
}

void FillStandInCatalogue(TImageList& list) {
    list.Add(Solid("panel1", 13, 104, StandIn::LeftPaddle));
    list.Add(Solid("panel2", 13, 104, StandIn::RightPaddle));
    list.Add(Solid("classic_ball", 13, 12, StandIn::Ball));
    list.Add(Solid("classic_bg", 700, 350, StandIn::Background));
    TPictureItem font = Solid("zeltofont", 440, 88, 0);
    font.PatternWidth = font.PatternHeight = 22;
    font.Transparent = true;
    // Cell n shows colour n + 1, so a pixel tells which cell was drawn.
    for (int n = 0; n < 80; ++n) {
        for (int y = 0; y < 22; ++y) {
            // The font is a 20 by 4 grid of 22 pixel cells. Cell 25 sits in row 1 and column 5,
            // starting at (110, 22), and is filled with colour 26.
            for (int x = 0; x < 22; ++x) font.Picture.Row(22 * (n / 20) + y)[22 * (n % 20) + x] = static_cast<std::uint32_t>(n + 1);
        }
    }
    list.Add(std::move(font));
    list.Add(Solid("tennis_bg", 700, 350, 0xC06020));
    list.Add(Solid("baseball_bg", 700, 350, 0x302010));
    list.Add(Solid("yellow_ball", 13, 12, 0xFFFF00));
    list.Add(Solid("p1_yellow", 14, 104, 0xEEEE00));
    list.Add(Solid("p2_yellow", 14, 104, 0xDDDD00));
    list.Add(Solid("p1_brown", 13, 104, 0x804000));
    list.Add(Solid("p2_brown", 13, 104, 0x703000));
    list.Add(Solid("brown_ball", 13, 12, 0x602000));
}

}  // namespace

TTestGame::TTestGame(TCatalogue catalogue) {
    Game.Sound = &Sound;
    Game.Session = &Session;
    Game.Shell = &Shell;
    Game.Display = &Display;
    Game.Input = &Input;
    if (catalogue == TCatalogue::Embedded) {
        SetupPlayfield(Game);
    } else {
        FillStandInCatalogue(Game.ImageList);
        CreatePlayfieldSprites(Game);
    }
    Game.StatusText = TGame::Title;
}

// The clock moves before the tick, so the game sees time lagMs later than before.
void TTestGame::Tick(int lagMs) {
    Clock.Now += lagMs;
    Game.DXTimerTimer(lagMs);
}

void TTestGame::StartPlaying(bool twoPlayers) {
    Game.StartLocalMatch(twoPlayers);
    // This tick only starts the freeze. Unfreeze then jumps the clock to ResumeTick, so the next
    // Tick plays live.
    Tick();  // arms the freeze
    Unfreeze();
}
