/*
 * Holds the connection wizard's form state: its text fields, the focused control, the mode, and
 * the found sessions with a selection. KeyDown and TextInput route input to the focused control,
 * and the focus order depends on the mode. Choice validates the fields in a fixed order and
 * returns either the settings to create or join a session or the text of the first problem.
 * SetSessions refreshes the list while keeping the chosen host selected.
 */
#include "net/wizard_form.h"

#include <algorithm>

#include "net/dxplay.h"
#include "net/number_text.h"

namespace {

// The text without leading and trailing spaces and control characters.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32) text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32) text.remove_suffix(1);
    return text;
}

std::optional<std::uint16_t> PortFrom(std::string_view text) {
    const auto number = ParseInteger(text);
    // ParseInteger would skip leading spaces, so a port text starting with one is refused here;
    // "0" and "65536" fail the range check.
    if (!number || *number < 1 || *number > 65535 || text.empty() || text.front() == ' ') return std::nullopt;
    return static_cast<std::uint16_t>(*number);
}

}  // namespace

std::optional<std::pair<std::string, std::uint16_t>> ParseHostAddress(std::string_view text, std::uint16_t defaultPort) {
    std::string_view host = Trimmed(text);
    std::uint16_t port = defaultPort;
    if (const std::size_t colon = host.rfind(':'); colon != std::string_view::npos) {
        const auto parsed = PortFrom(host.substr(colon + 1));
        if (!parsed) return std::nullopt;
        port = *parsed;
        host = host.substr(0, colon);
    }
    if (host.empty()) return std::nullopt;
    return std::pair{std::string(host), port};
}

// The port field starts filled with the session's default port.
TWizardForm::TWizardForm() { Port.SetText(std::to_string(TDXPlay::DefaultPort)); }

std::vector<TWizardControl> TWizardForm::Controls() const {
    using enum TWizardControl;
    // this-> is needed because using enum makes Mode name the control here, not the member.
    if (this->Mode == TWizardMode::NewSession) return {Transport, Mode, Port, SessionName, PlayerName, Ok, Cancel};
    return {Transport, Mode, Port, Sessions, Address, PlayerName, Ok, Cancel};
}

void TWizardForm::MoveFocus(int step) {
    const std::vector<TWizardControl> controls = Controls();
    const auto at = std::find(controls.begin(), controls.end(), Focus);
    const int count = static_cast<int>(controls.size());
    // A focus missing from the current list, such as the session name after switching to join,
    // counts as the first control. With seven controls, index 0 and step -1 give (0 - 1 + 7) % 7 =
    // 6, which is Cancel.
    const int index = at == controls.end() ? 0 : static_cast<int>(at - controls.begin());
    Focus = controls[static_cast<std::size_t>((index + step + count) % count)];
}

TWizardAction TWizardForm::KeyDown(TWizardKey key) {
    TTextField* field = FocusedField();
    switch (key) {
        case TWizardKey::Tab: MoveFocus(1); break;
        case TWizardKey::ShiftTab: MoveFocus(-1); break;
        case TWizardKey::Escape: return TWizardAction::Cancel;
        // Enter confirms from every control except Cancel.
        case TWizardKey::Enter: return Focus == TWizardControl::Cancel ? TWizardAction::Cancel : TWizardAction::Ok;
        case TWizardKey::Space:
            if (Focus == TWizardControl::Ok) return TWizardAction::Ok;
            if (Focus == TWizardControl::Cancel) return TWizardAction::Cancel;
            // On the mode control Space toggles the mode; on a text field it inserts a space,
            // which TextInput then ignores.
            if (Focus == TWizardControl::Mode) ToggleMode();
            if (field) field->Insert(" ");
            break;
        case TWizardKey::Backspace:
            if (field) field->Backspace();
            break;
        case TWizardKey::Left:
        case TWizardKey::Right:
            // Left and Right move the caret in a field, and on the mode control they toggle the
            // mode.
            if (field) key == TWizardKey::Left ? field->Left() : field->Right();
            if (Focus == TWizardControl::Mode) ToggleMode();
            break;
        case TWizardKey::Up:
        case TWizardKey::Down:
            if (Focus == TWizardControl::Mode) ToggleMode();
            if (Focus == TWizardControl::Sessions && !Found.empty()) {
                const int step = key == TWizardKey::Up ? -1 : 1;
                // The selection is clamped, so it stops at the ends of the list instead of
                // wrapping.
                SelectSession(std::clamp(Selected + step, 0, static_cast<int>(Found.size()) - 1));
            }
            break;
    }
    return TWizardAction::None;
}

void TWizardForm::TextInput(std::string_view utf8) {
    // Space arrives as a key as well; the key inserts it.
    if (TTextField* field = FocusedField(); field && utf8 != " ") field->Insert(utf8);
}

void TWizardForm::ChooseMode(TWizardMode mode) {
    // The message is cleared only when the mode really changes; focus moves to the mode control
    // either way.
    if (mode != Mode) Message.clear();
    Mode = mode;
    Focus = TWizardControl::Mode;
}

void TWizardForm::ToggleMode() {
    ChooseMode(Mode == TWizardMode::NewSession ? TWizardMode::JoinSession : TWizardMode::NewSession);
}

void TWizardForm::SelectSession(int index) {
    // An index out of range leaves the selection as it was.
    if (index >= 0 && index < static_cast<int>(Found.size())) Selected = index;
}

void TWizardForm::SetSessions(std::vector<TFoundSession> sessions) {
    std::optional<TFoundSession> previous;
    // Requires Selected to index the old list.
    if (Selected >= 0) previous = Found[static_cast<std::size_t>(Selected)];
    Found = std::move(sessions);
    Selected = Found.empty() ? -1 : 0;
    if (!previous) return;
    // The selection follows the host with the same address and port to its new position; if that
    // host is gone, the first entry stays selected.
    for (std::size_t i = 0; i < Found.size(); ++i) {
        if (Found[i].Address == previous->Address && Found[i].Port == previous->Port) Selected = static_cast<int>(i);
    }
}

// Field returns pointers to this form's own members, so dropping const is valid when the form
// itself is not const.
TTextField* TWizardForm::FocusedField() { return const_cast<TTextField*>(Field(Focus)); }

const TTextField* TWizardForm::Field(TWizardControl control) const {
    switch (control) {
        case TWizardControl::Port: return &Port;
        case TWizardControl::SessionName: return &SessionName;
        case TWizardControl::Address: return &Address;
        case TWizardControl::PlayerName: return &PlayerName;
        default: return nullptr;
    }
}

std::optional<std::uint16_t> TWizardForm::PortNumber() const { return PortFrom(Port.Text()); }

std::variant<TCreateChoice, TJoinChoice, std::string> TWizardForm::Choice() const {
    const auto port = PortNumber();
    // Checks run in order: port, player name, then the fields of the mode; the text of the first
    // failure is returned.
    if (!port) return std::string("The UDP port must be a number from 1 to 65535.");
    if (Trimmed(PlayerName.Text()).empty()) return std::string("Please enter your player name.");
    if (Mode == TWizardMode::NewSession) {
        if (Trimmed(SessionName.Text()).empty()) return std::string("Please enter a name for the session.");
        // Names are passed untrimmed; trimming is used only to find empty fields.
        return TCreateChoice{SessionName.Text(), PlayerName.Text(), *port};
    }
    // A typed address takes precedence over the list selection, and the Port field supplies its
    // default port.
    if (!Trimmed(Address.Text()).empty()) {
        const auto address = ParseHostAddress(Address.Text(), *port);
        if (!address) return std::string("The address should be a host name or IP address, optionally with :port.");
        return TJoinChoice{address->first, address->second, PlayerName.Text()};
    }
    if (Selected < 0) return std::string("Choose a session from the list, or enter the host's address.");
    // A host chosen from the list is joined at the address and port its answer came from.
    const TFoundSession& session = Found[static_cast<std::size_t>(Selected)];
    return TJoinChoice{session.Address, session.Port, PlayerName.Text()};
}
