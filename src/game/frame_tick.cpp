#include "assets/status_font.h"
#include "game/game.h"
#include "platform/text.h"

void TGame::RunHotkeys() {
    // A command runs once per press, on the tick its state turns on: a held
    // key must not replay its command (or flip a switch) on every frame.
    static constexpr TInputState Buttons[] = {TInputState::Button1, TInputState::Button2, TInputState::Button3,
                                              TInputState::Button4, TInputState::Button5, TInputState::Button6};
    std::array<bool, 6> pressed{};
    for (std::size_t i = 0; i < pressed.size(); ++i) {
        const bool on = DXInput.IsOn(Buttons[i]);
        pressed[i] = on && !HotkeyWasOn[i];
        HotkeyWasOn[i] = on;
    }
    if (pressed[0]) Shell->DoNew();
    if (pressed[1]) StartLocalMatch(false);
    if (pressed[2]) StartLocalMatch(true);
    if (pressed[3]) do_abort();
    if (pressed[4]) Sound->SetEffects(!Sound->EffectsOn());
    if (pressed[5]) Sound->ToggleMusic();
}

bool TGame::BackgroundCoversSurface() const {
    if (!Background || Background->Image() == nullptr || Background->Image()->Transparent) return false;
    const TRect r = Background->BoundsRect();
    return r.Left <= 0 && r.Top <= 0 && r.Right >= Surface.Width() && r.Bottom >= Surface.Height();
}

void TGame::DXTimerTimer(int lagCount) {
    if (Display == nullptr || !Display->Ready() || !Player2) return;

    if (Input != nullptr) {
        const bool active = Input->ApplicationActive();
        const TJoystickSnapshot joystick = Input->Joystick();
        DXInput.Update(Input->Keyboard(), joystick, active);
        if (Player2->Controller == ctLocal) DXInput2.Update(Input->Keyboard(), joystick, active);
    }
    RunHotkeys();

    Engine.Move(lagCount);

    const bool live = !RoundPending && !Frozen() && !WaitingForPeer && MatchRunning && !MatchOver;
    // The black fill is skipped only when an opaque background is about to
    // cover every pixel anyway: the frame is the same, one full write cheaper.
    if (!live || !BackgroundCoversSurface()) Surface.Fill(0);
    if (live) {
        Engine.Draw(Surface);
        if (Player1->Controller == ctRemote || Player2->Controller == ctRemote) Session->SendStep();
    } else {
        if (RoundPending) {
            ResumeTick = Clock.NowMs() + FreezeMs;
            RoundPending = false;
        }
        if (WaitingForPeer || !MatchRunning) ResumeTick = Clock.NowMs() + FreezeMs;
        const int length = static_cast<int>(DecodeUtf8(StatusText).size());
        const int x = (Surface.Width() - 23 * length) / 2;
        const int y = (Surface.Height() - 22) / 2;
        DrawFontText(DXPowerFont1, Surface, x, y, UpperCaseAscii(StatusText));
    }
    Display->Present(Surface);
}
