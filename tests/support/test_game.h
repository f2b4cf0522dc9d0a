#pragma once

// A headless game for tests: fake clock, scripted random draws, recording
// sound/session/shell ports, a display that keeps the presented frames and an
// input source the test sets.

#include <deque>
#include <string>
#include <vector>

#include "game/game.h"

class TFakeClock : public IClock {
public:
    std::int64_t NowMs() override { return Now; }
    std::int64_t Now = 1'000'000;
};

// Plays back queued draws (checked against the asked range), then falls back
// to a seeded generator.
class TScriptedRandom : public TRandom {
public:
    int Random(int n) override;
    void Queue(const std::vector<int>& draws) { Draws.insert(Draws.end(), draws.begin(), draws.end()); }
    std::vector<int> AskedRanges;

private:
    std::deque<int> Draws;
};

class TRecordingSound : public ISoundPort {
public:
    void PlayWave(const std::string& name) override { Waves.push_back(name); }
    bool EffectsOn() const override { return On; }
    void SetEffects(bool on) override { On = on; ++EffectSwitches; }
    void ToggleMusic() override { ++MusicToggles; }
    void JoltJoystick() override { ++Jolts; }
    std::vector<std::string> Waves;
    bool On = true;
    int EffectSwitches = 0;
    int MusicToggles = 0;
    int Jolts = 0;
};

class TRecordingSession : public ISessionPort {
public:
    std::string LocalPlayerName() const override { return Local; }
    std::string PlayerName(int index) const override { return index == 0 ? Entry0 : Entry1; }
    void ClearPlayers() override { ++Clears; }
    void SendScore(int left, int right) override { Scores.push_back({left, right}); }
    void SendAbort() override { ++Aborts; }
    void SendStep() override { ++Steps; }
    std::string Local = "Ann", Entry0 = "Ann", Entry1 = "Bob";
    int Clears = 0, Aborts = 0, Steps = 0;
    std::vector<std::pair<int, int>> Scores;
};

class TRecordingShell : public IShellPort {
public:
    void SetCaption(const std::string& caption) override { Caption = caption; }
    bool MainWindowVisible() const override { return true; }
    void FocusView() override { ++Focused; }
    void DoNew() override { ++NewGames; }
    std::string Caption;
    int Focused = 0, NewGames = 0;
};

class TFakeDisplay : public IDisplayPort {
public:
    bool Ready() const override { return IsReady; }
    void Present(const TSurface& surface) override {
        ++Presents;
        Last = surface.Picture;
    }
    bool IsReady = true;
    int Presents = 0;
    TPicture Last;
};

class TFakeInput : public IInputSource {
public:
    bool ApplicationActive() const override { return Active; }
    const TKeyboardSnapshot& Keyboard() const override { return Keys; }
    TJoystickSnapshot Joystick() const override { return Stick; }
    void Hold(int key, bool down = true) { Keys.Down[key] = down; }
    bool Active = true;
    TKeyboardSnapshot Keys;
    TJoystickSnapshot Stick;
};

// Which catalogue the game gets: solid-colour stand-ins of the right sizes
// (fast, no generated artwork needed) or the real embedded pictures.
enum class TCatalogue { StandIns, Embedded };

struct TTestGame {
    explicit TTestGame(TCatalogue catalogue = TCatalogue::StandIns);

    // Runs one frame tick of lagMs milliseconds, advancing the clock first.
    void Tick(int lagMs = 16);
    // Ends the freeze so the next tick is live.
    void Unfreeze() { Clock.Now = Game.ResumeTick; }
    // Starts a local match and runs through its 5-second freeze.
    void StartPlaying(bool twoPlayers = false);

    TFakeClock Clock;
    TScriptedRandom Random;
    TRecordingSound Sound;
    TRecordingSession Session;
    TRecordingShell Shell;
    TFakeDisplay Display;
    TFakeInput Input;
    TGame Game{Clock, Random};
};

// Stand-in colours: every picture is one solid colour so pixels tell which is where.
namespace StandIn {
constexpr std::uint32_t Background = 0x101010;
constexpr std::uint32_t LeftPaddle = 0xA0A0A0;
constexpr std::uint32_t RightPaddle = 0xB0B0B0;
constexpr std::uint32_t Ball = 0xF0F0F0;
}  // namespace StandIn
