#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "net/session_browser.h"
#include "net/text_field.h"

// The connection wizard's controls and what the keyboard does to them,
// without any drawing, so it can be driven and checked headless.

enum class TWizardMode { NewSession, JoinSession };

enum class TWizardControl { Transport, Mode, Port, SessionName, Sessions, Address, PlayerName, Ok, Cancel };

enum class TWizardKey { Tab, ShiftTab, Enter, Escape, Space, Backspace, Left, Right, Up, Down };

enum class TWizardAction { None, Ok, Cancel };

struct TCreateChoice {
    std::string SessionName;
    std::string PlayerName;
    std::uint16_t Port = 0;
};

struct TJoinChoice {
    std::string Address;
    std::uint16_t Port = 0;
    std::string PlayerName;
};

// "host", "host:port" or "1.2.3.4:port"; the port defaults to defaultPort.
// Nothing for an empty host or a port outside 1..65535.
std::optional<std::pair<std::string, std::uint16_t>> ParseHostAddress(std::string_view text, std::uint16_t defaultPort);

class TWizardForm {
public:
    // The only transport this game offers.
    static constexpr const char* Transport = "TCP/IP";

    TWizardForm();

    // The controls shown in the present mode, in Tab order.
    std::vector<TWizardControl> Controls() const;

    TWizardAction KeyDown(TWizardKey key);
    void TextInput(std::string_view utf8);
    // Gives a control the focus, as a mouse click does.
    void Click(TWizardControl control) { Focus = control; }
    void ChooseMode(TWizardMode mode);
    void SelectSession(int index);

    // The found sessions; the selection stays on the same host when it is
    // still listed.
    void SetSessions(std::vector<TFoundSession> sessions);
    const std::vector<TFoundSession>& Sessions() const { return Found; }
    int SelectedSession() const { return Selected; }

    // What OK asks for, or the text telling what is missing.
    std::variant<TCreateChoice, TJoinChoice, std::string> Choice() const;

    // The editable field that has the focus, if any.
    TTextField* FocusedField();
    const TTextField* Field(TWizardControl control) const;

    TWizardMode Mode = TWizardMode::NewSession;
    TWizardControl Focus = TWizardControl::Mode;
    TTextField Port{5, true};
    TTextField SessionName{255};
    TTextField Address{255};
    TTextField PlayerName{255};
    // Shown inside the wizard: the last error, or what is under way.
    std::string Message;

private:
    void MoveFocus(int step);
    void ToggleMode();
    std::optional<std::uint16_t> PortNumber() const;

    std::vector<TFoundSession> Found;
    int Selected = -1;
};
