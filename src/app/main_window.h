#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "app/steady_clock.h"
#include "game/game.h"
#include "platform/application.h"
#include "platform/frame_pacer.h"
#include "platform/lag_counter.h"
#include "platform/random.h"
#include "platform/sdl_joystick.h"
#include "platform/window_presenter.h"
#include "shell/fades.h"

class TAudioSystem;
class TNetworkPlay;
class TSkinnedWindow;
class TForm2;
class TForm3;

// The main window: owns the game, runs the start-up and shutdown sequences,
// drives the frame tick and shows the playfield in its view.
class TForm1 : public TEventTarget, public TFadeForm, public IShellPort, public IDisplayPort, public IInputSource {
public:
    static constexpr int ClientWidth = 794;
    static constexpr int ClientHeight = 522;
    static constexpr SDL_Rect ViewRect{81, 106, TGame::ViewWidth, TGame::ViewHeight};

    TForm1(TApplication& application, std::vector<std::string> arguments);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    void FormCreate();
    void FormClose();

    // The dialogs are created after the main window; it shows them.
    void AttachDialogs(TForm2& newGame, TForm3& options);

    // TFadeForm
    SDL_Window* Window() const override { return MainWindow; }
    void Show() override;
    bool Visible() const override { return MainWindowVisible(); }

    // The idle step of the event loop: runs a tick when one is due and tells
    // the loop how long it may wait.
    int Idle();

    void HandleEvent(const SDL_Event& event) override;

    // IShellPort
    void SetCaption(const std::string& caption) override;
    bool MainWindowVisible() const override;
    void FocusView() override;
    void DoNew() override { do_new(); }
    // IDisplayPort
    bool Ready() const override { return SurfaceReady; }
    void Present(const TSurface& surface) override;
    // IInputSource
    bool ApplicationActive() const override;
    const TKeyboardSnapshot& Keyboard() const override;
    TJoystickSnapshot Joystick() const override { return Joysticks.Read(); }

    void do_new();
    void do_abort() { Game.do_abort(); }
    void do_option();
    void do_quit();

    TGame& GetGame() { return Game; }
    TAudioSystem& Audio() { return *AudioSystem; }

    // The options dialog's restart into the other display mode: this run's
    // close handler never runs, so the music and the run's folder are
    // cleaned up here first.
    void RestartForDisplayMode(bool fullScreen);

private:
    void CreateWindow();
    void Repaint();

    void StartUpRunFolder();
    void StartUpLayeredWindows();
    void StartUpSkin();
    void StartUpMusic();
    void StartUpFadeIn();
    void StartUpVolumeRamp();
    void ShutdownFadeOut();
    void ShutdownMusic();
    void ShutdownMusicLibrary();
    void ShutdownRunFolder();
    void RunNetworkBranch();
    void DXTimerTimer(int lagCount) { Game.DXTimerTimer(lagCount); }

    TApplication& Application;
    std::vector<std::string> Arguments;
    TSteadyClock Clock;
    TRandom Random;
    TGame Game{Clock, Random};
    TJoystickReader Joysticks;
    std::unique_ptr<TAudioSystem> AudioSystem;
    std::unique_ptr<TSkinnedWindow> Skin;
    std::unique_ptr<TNetworkPlay> Network;
    TForm2* NewGameDialog = nullptr;
    TForm3* OptionsDialog = nullptr;
    int SndTimer = 0;
    // The keys as the next tick sees them: held now, or pressed since the last
    // tick (a tap shorter than a frame still counts).
    void SnapshotKeyboard();
    TKeyboardSnapshot KeyboardState;
    TKeyboardSnapshot PressedSinceTick;

    SDL_Window* MainWindow = nullptr;
    std::unique_ptr<TWindowPresenter> Presenter;
    bool SurfaceReady = false;
    bool ViewVisible = true;
    bool Closing = false;
    bool ShownOnce = false;

    // With ZELTO_STATS set, timing facts go to stderr for the benchmark script.
    void ReportFrameStats();
    bool Stats = false;
    bool FirstFrameReported = false;
    std::uint64_t TicksRun = 0;
    std::uint64_t FirstTickUs = 0;

    TFramePacer Pacer;
    TLagCounter Lag;
    bool WasActive = false;
};
