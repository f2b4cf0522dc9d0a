#include "app/main_window.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <thread>

#include "assets/playfield_setup.h"
#include "assets/themes.h"
#include "audio/audio_system.h"
#include "net/network_play.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "shell/display_mode.h"
#include "shell/new_game_dialog.h"
#include "shell/options_dialog.h"
#include "shell/restart.h"
#include "shell/skinned_window.h"
#include "shell/web_link.h"
#include "shell/window_alpha.h"

namespace {

std::uint64_t NowUs() {
    return SDL_GetPerformanceCounter() * 1000000ull / SDL_GetPerformanceFrequency();
}

}  // namespace

TForm1::TForm1(TApplication& application, std::vector<std::string> arguments)
    : Application(application), Arguments(std::move(arguments)) {
    Game.Shell = this;
    Game.Display = this;
    Game.Input = this;
    Application.AddEventTarget(this);
    Application.AddEventTarget(&Joysticks);
    Stats = SDL_getenv("ZELTO_STATS") != nullptr;
    CreateWindow();
    // The effects' output opens with the window, before its start-up runs.
    AudioSystem = std::make_unique<TAudioSystem>([this] { return Joysticks.Current(); });
    Game.Sound = &AudioSystem->SoundPort();
    Network = std::make_unique<TNetworkPlay>(Application, Game, [this] { DXTimerTimer(0); });
    Game.Session = &Network->SessionPort();
    // The music's volume ramp after start-up, on the UI thread.
    SndTimer = Application.AddTimer(10, [this] {
        AudioSystem->SndTimerTick();
        if (!AudioSystem->SndTimerEnabled()) Application.SetTimerEnabled(SndTimer, false);
    }, false);
}

void TForm1::AttachDialogs(TForm2& newGame, TForm3& options) {
    NewGameDialog = &newGame;
    OptionsDialog = &options;
}

TForm1::~TForm1() {
    Skin.reset();
    Network.reset();
    AudioSystem.reset();
    Application.RemoveEventTarget(&Joysticks);
    Application.RemoveEventTarget(this);
    Presenter.reset();
    if (MainWindow != nullptr) SDL_DestroyWindow(MainWindow);
}

void TForm1::CreateWindow() {
    MainWindow = SDL_CreateWindow(TGame::Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ClientWidth,
                                  ClientHeight, SDL_WINDOW_HIDDEN);
    if (MainWindow == nullptr) throw std::runtime_error(std::string("Cannot create the main window: ") + SDL_GetError());
    // Before anything else touches the window: a renderer may replace it,
    // which would lose its shape and id.
    Presenter = std::make_unique<TWindowPresenter>(MainWindow);
}

void TForm1::FormCreate() {
    try {
        // 1. Title and caption.
        SetCaption(TGame::Title);
        // 2. The one random generator, seeded from the clock.
        Random.Seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
        // 3. Double buffering: the renderer always draws into a back buffer.
        // 4. The run's temporary folder with the music library and module.
        StartUpRunFolder();
        // 5. Whether window opacity can be seen.
        StartUpLayeredWindows();
        // 6. The skin and its hotspots.
        StartUpSkin();
        // 7. The music.
        StartUpMusic();
        // 8. Fade the window in.
        StartUpFadeIn();
        // 9. The music volume ramp.
        StartUpVolumeRamp();
        // 10. Full-screen mode from the command line.
        FullScreenMode = FullScreenSwitch(Arguments);
        if (FullScreenMode) SDL_SetWindowPosition(MainWindow, FullScreenMainLeft, FullScreenMainTop);
        // 11. The drawing surface, the catalogue and the sprites.
        SetupPlayfield(Game);
        SurfaceReady = true;
        // 12. The title on the frozen playfield.
        Game.StatusText = TGame::Title;
        // 13. The greeting.
        Game.Sound->PlayWave("welcome");
    } catch (const std::exception& e) {
        ShowMessage(e.what());
    }
    // Without a fade the window first appears now, as the event loop starts.
    if (!MainWindowVisible()) Show();
    Pacer.Restart(NowUs());
    Lag.Restart(SDL_GetTicks64());
}

void TForm1::FormClose() {
    if (Closing) return;
    Closing = true;
    // 1. Hide the playfield.
    ViewVisible = false;
    Presenter->SetViewVisible(false);
    Repaint();
    // A peer learns at once that this side has gone.
    Network->Session().CloseSession();
    // 2. Fade out.
    ShutdownFadeOut();
    // 3. Stop the music and give back the library's volume.
    ShutdownMusic();
    // 4. Unload the music library.
    ShutdownMusicLibrary();
    // 5. Delete the run's temporary folder.
    ShutdownRunFolder();
    if (Stats && TicksRun > 1) {
        const double seconds = static_cast<double>(NowUs() - FirstTickUs) / 1e6;
        std::fprintf(stderr, "zelto-stats ticks %llu seconds %.3f\n", static_cast<unsigned long long>(TicksRun), seconds);
    }
    Application.Terminate();
}

int TForm1::Idle() {
    // Ticks run only while one of the program's windows has the keyboard focus.
    const bool active = Application.Active();
    if (!active) {
        WasActive = false;
        return 10;
    }
    if (!WasActive) {
        WasActive = true;
        Pacer.Restart(NowUs());
        Lag.Restart(SDL_GetTicks64());
    }
    const std::uint64_t now = NowUs();
    if (!Pacer.Due(now)) {
        const std::uint64_t waitUs = Pacer.UsUntilDue(now);
        // Sleep to the slot; the last part precisely, so the rate stays at 60.
        if (waitUs >= 2000) return static_cast<int>(waitUs / 1000) - 1;
        std::this_thread::sleep_for(std::chrono::microseconds(waitUs));
    }
    Pacer.TickRan(NowUs());
    SnapshotKeyboard();
    DXTimerTimer(Lag.Next(SDL_GetTicks64()));
    if (TicksRun++ == 0) FirstTickUs = NowUs();
    return 0;
}

void TForm1::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        FormClose();
        return;
    }
    // Only keys typed into this window count: text typed into a dialog or
    // the connection wizard must not reach the game's hotkeys.
    if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.windowID == SDL_GetWindowID(MainWindow) &&
        event.key.keysym.scancode < Key::Count) {
        PressedSinceTick.Down[event.key.keysym.scancode] = true;
    }
    if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(MainWindow)) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            FormClose();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            Presenter->Invalidate();
            Repaint();
            break;
        default:
            break;
    }
}

void TForm1::SetCaption(const std::string& caption) {
    if (MainWindow != nullptr) SDL_SetWindowTitle(MainWindow, caption.c_str());
}

bool TForm1::MainWindowVisible() const {
    return MainWindow != nullptr && (SDL_GetWindowFlags(MainWindow) & SDL_WINDOW_SHOWN) != 0;
}

void TForm1::FocusView() { SDL_RaiseWindow(MainWindow); }

bool TForm1::ApplicationActive() const { return SDL_GetKeyboardFocus() == MainWindow; }

const TKeyboardSnapshot& TForm1::Keyboard() const { return KeyboardState; }

void TForm1::SnapshotKeyboard() {
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    for (int k = 0; k < Key::Count; ++k) {
        KeyboardState.Down[k] = (k < count && keys[k] != 0) || PressedSinceTick.Down[k];
    }
    PressedSinceTick = {};
}

void TForm1::Present(const TSurface& surface) {
    Presenter->SetPlayfield(surface);
    Repaint();
}

void TForm1::Repaint() {
    Presenter->Present();
    if (Stats && !FirstFrameReported && SurfaceReady && ViewVisible) ReportFrameStats();
}

void TForm1::ReportFrameStats() {
    FirstFrameReported = true;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stderr, "zelto-stats first-frame %.3f\n", static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9);
}

void TForm1::Show() {
    // Centred on the screen when first shown (full-screen mode placed it already).
    if (!ShownOnce && !FullScreenMode) SDL_SetWindowPosition(MainWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    ShownOnce = true;
    SDL_ShowWindow(MainWindow);
    Repaint();
}

void TForm1::do_new() {
    if (NewGameDialog == nullptr) return;
    FadeInForm(*NewGameDialog);
    // Wait for the answer: messages only, no frame ticks.
    while (NewGameDialog->Visible() && !Application.IsTerminated()) {
        Application.ProcessMessages();
        SDL_Delay(1);
    }
    if (NewGameDialog->Visible()) FadeOutForm(*NewGameDialog);
    if (NewGameDialog->Cancelled()) return;
    Game.Sound->PlayWave("welcome");
    Game.MatchOver = false;
    if (Game.Player2->Controller != ctRemote) {
        Game.StartLocalMatch(Game.Player2->Controller == ctLocal);
        return;
    }
    RunNetworkBranch();
}

void TForm1::do_option() {
    if (OptionsDialog != nullptr) FadeInForm(*OptionsDialog);
}

void TForm1::do_quit() { FormClose(); }

void TForm1::RestartForDisplayMode(bool fullScreen) {
    Closing = true;
    ::RestartForDisplayMode(fullScreen, [this] {
        ShutdownMusic();
        ShutdownMusicLibrary();
        ShutdownRunFolder();
    });
}

void TForm1::StartUpRunFolder() {
    AudioSystem->MakeRunFolder(Random);
    AudioSystem->ExtractResources();
}

void TForm1::StartUpLayeredWindows() { LayeredWindows = DetectLayeredWindows(MainWindow); }

void TForm1::StartUpSkin() {
    Skin = std::make_unique<TSkinnedWindow>(
        MainWindow,
        TSkinCommands{[this] { do_new(); }, [this] { do_abort(); }, [this] { do_option(); }, [this] { do_quit(); },
                      [](const std::string& address) { do_web(address); }},
        [this](const SDL_Rect& area) {
            Presenter->SetSkin(Skin ? Skin->ShownPicture() : nullptr, &area);
            // A hotspot may change while no frame is drawing (a dialog is open).
            Repaint();
        });
    Skin->loadskin();
    Presenter->SetSkin(Skin->ShownPicture());
}

void TForm1::StartUpMusic() { AudioSystem->StartMusic(); }

void TForm1::StartUpFadeIn() {
    if (!LayeredWindows) return;
    FadeInMainWindow(*this, [this](int percent) { AudioSystem->FadeInVolumeStep(percent); });
}

void TForm1::StartUpVolumeRamp() {
    AudioSystem->StartRampIfPlaying();
    if (AudioSystem->SndTimerEnabled()) Application.SetTimerEnabled(SndTimer, true);
}

void TForm1::ShutdownFadeOut() {
    if (!LayeredWindows) return;
    FadeOutMainWindow(*this, [this](int) { AudioSystem->FadeOutVolumeStep(); });
}

void TForm1::ShutdownMusic() { AudioSystem->CloseMusic(); }
void TForm1::ShutdownMusicLibrary() { AudioSystem->UnloadLibrary(); }
void TForm1::ShutdownRunFolder() { AudioSystem->DeleteRunFolder(); }

void TForm1::RunNetworkBranch() { Network->RunNetworkBranch(); }
