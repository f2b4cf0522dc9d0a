#pragma once

#include <cstdint>
#include <string>

// The game rules reach the outside world only through these small interfaces,
// so tests can run any number of ticks headless and deterministically.

// A monotonic millisecond clock that never wraps while the program runs.
class IClock {
public:
    virtual ~IClock() = default;
    virtual std::int64_t NowMs() = 0;
};

// Sound effects, music switch and the joystick jolt.
class ISoundPort {
public:
    virtual ~ISoundPort() = default;
    // Plays a recording by name without waiting; throws for an unknown name.
    virtual void PlayWave(const std::string& name) = 0;
    virtual bool EffectsOn() const = 0;
    virtual void SetEffects(bool on) = 0;
    // Stops the music if it plays, starts it if it does not.
    virtual void ToggleMusic() = 0;
    // The short force-feedback jolt of a paddle hit on the main input's joystick.
    virtual void JoltJoystick() = 0;
};

// The network session as the match rules see it.
class ISessionPort {
public:
    virtual ~ISessionPort() = default;
    // Name of this computer's player, and of entry 0 / 1 of the players list.
    virtual std::string LocalPlayerName() const = 0;
    virtual std::string PlayerName(int index) const = 0;
    // The host's abort: empty the players list.
    virtual void ClearPlayers() = 0;
    virtual void SendScore(int leftScore, int rightScore) = 0;
    virtual void SendAbort() = 0;
    // The per-tick send step of a live tick in a network match.
    virtual void SendStep() = 0;
};

// What the rules need of the main window.
class IShellPort {
public:
    virtual ~IShellPort() = default;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual bool MainWindowVisible() const = 0;
    virtual void FocusView() = 0;
    // The new-game command; opens the dialog and runs its nested loop.
    virtual void DoNew() = 0;
};

// Ports that do nothing: the defaults until a real one is attached.
class TSilentSound : public ISoundPort {
public:
    void PlayWave(const std::string&) override {}
    bool EffectsOn() const override { return On; }
    void SetEffects(bool on) override { On = on; }
    void ToggleMusic() override {}
    void JoltJoystick() override {}

private:
    bool On = true;
};

class TNoSession : public ISessionPort {
public:
    std::string LocalPlayerName() const override { return {}; }
    std::string PlayerName(int) const override { return {}; }
    void ClearPlayers() override {}
    void SendScore(int, int) override {}
    void SendAbort() override {}
    void SendStep() override {}
};

class TNoShell : public IShellPort {
public:
    void SetCaption(const std::string& caption) override { Caption = caption; }
    bool MainWindowVisible() const override { return false; }
    void FocusView() override {}
    void DoNew() override {}
    std::string Caption;
};

// The drawing layer: whether the surface can be drawn on, and showing a frame.
class IDisplayPort {
public:
    virtual ~IDisplayPort() = default;
    virtual bool Ready() const = 0;
    virtual void Present(const class TSurface& surface) = 0;
};

// The devices behind the two input components.
class IInputSource {
public:
    virtual ~IInputSource() = default;
    // False while none of the program's windows has the keyboard focus.
    virtual bool ApplicationActive() const = 0;
    virtual const struct TKeyboardSnapshot& Keyboard() const = 0;
    virtual struct TJoystickSnapshot Joystick() const = 0;
};
