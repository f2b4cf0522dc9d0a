#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/ports.h"
#include "platform/image_list.h"
#include "platform/input.h"
#include "platform/power_font.h"
#include "platform/random.h"
#include "platform/sprite.h"
#include "platform/surface.h"

enum TController : std::uint8_t { ctComputer = 0, ctLocal = 1, ctRemote = 2 };

class TGame;

class TBallSprite : public TImageSprite {
public:
    TBallSprite(TSpriteEngine& engine, TGame& game) : TImageSprite(engine), Game(game) {}
    void DoMove(int moveCount) override;

private:
    TGame& Game;
};

class TPlayerSprite : public TImageSprite {
public:
    TPlayerSprite(TSpriteEngine& engine, TGame& game) : TImageSprite(engine), Game(game) {}
    void DoMove(int moveCount) override;
    void DoCollision(TSprite& sprite, bool& done) override;

    // The hit level 0..3 of a ball whose centre line is m, or -1 when the
    // ball falls in no zone.
    int HitLevel(double m) const;

    std::int32_t Score = 0;
    TController Controller = ctLocal;
    bool IsLeft = false;

private:
    TGame& Game;
};

// The match state every part of the game shares, and the rules that change it.
class TGame {
public:
    static constexpr int SurfaceWidth = 700;
    static constexpr int SurfaceHeight = 350;
    static constexpr int ViewWidth = 690;
    static constexpr int ViewHeight = 338;
    static constexpr int FreezeMs = 5000;
    static constexpr const char* Title = "Zelto for Marvix 6";

    TGame(IClock& clock, TRandom& random);

    // Ports to the outside; silent stand-ins until real ones are attached.
    ISoundPort* Sound;
    ISessionPort* Session;
    IShellPort* Shell;
    IDisplayPort* Display = nullptr;
    IInputSource* Input = nullptr;
    IClock& Clock;
    TRandom& Rng;

    // Playfield: surface, catalogue and the four sprites (created once by
    // the playfield setup; null until then).
    TSurface Surface{SurfaceWidth, SurfaceHeight};
    TImageList ImageList;
    TSpriteEngine Engine;
    std::unique_ptr<TBackgroundSprite> Background;
    std::unique_ptr<TBallSprite> Ball;
    std::unique_ptr<TPlayerSprite> Player1;
    std::unique_ptr<TPlayerSprite> Player2;

    TDXPowerFont DXPowerFont1;

    TDXInput DXInput{MainKeyTable()};
    TDXInput DXInput2{SecondKeyTable()};

    double BallDX = 1.0;
    double BallDY = 1.0;
    std::int32_t BallSpeed = 2;
    std::int64_t ResumeTick = 0;
    bool RoundPending = false;
    bool WaitingForPeer = false;
    bool MatchRunning = false;
    bool MatchOver = false;
    std::string StatusText;

    bool Frozen() const { return Clock.NowMs() < ResumeTick; }

    // The frame tick: inputs, hotkeys, move pass, then the live playfield or
    // the frozen status text.
    void DXTimerTimer(int lagCount);

    void ScorePoint(std::int32_t& score);
    void EndMatch(int reason);
    void StartLocalMatch(bool twoPlayers);
    void StartNetworkMatch(bool isHost);
    void do_abort();
    void PlayRandomBang();

private:
    void StartMatch(TController left, TController right, const std::string& caption);
    void RunHotkeys();
    bool BackgroundCoversSurface() const;
    // Hotkey states of the previous tick: a command runs once per press.
    std::array<bool, 6> HotkeyWasOn{};
    TSilentSound SilentSound;
    TNoSession NoSession;
    TNoShell NoShell;
};
