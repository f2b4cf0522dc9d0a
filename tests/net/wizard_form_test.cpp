/*
 * Tests TWizardForm, the keyboard- and mouse-driven state of the session wizard. Focus moves over
 * the controls of the current mode, and keys go to the focused control or trigger Ok and Cancel.
 * Choice turns the field contents into a create choice, a join choice or an error text. Joining
 * uses either the selected found session or a typed address with an optional port.
 * ParseHostAddress splits such text and supplies a default port when none is given.
 */
#include "net/wizard_form.h"

#include <gtest/gtest.h>

namespace {

using enum TWizardControl;

// Typed text is delivered through TextInput, apart from the key presses sent through KeyDown.
void Type(TWizardForm& form, std::string_view text) { form.TextInput(text); }

void Press(TWizardForm& form, TWizardKey key, int times = 1) {
    for (int i = 0; i < times; ++i) form.KeyDown(key);
}

TEST(WizardFormTest, TabVisitsTheControlsOfTheModeInOrderAndWraps) {
    TWizardForm form;
    std::vector<TWizardControl> visited;
    // Seven presses cover the seven controls of the new-session mode, so the eighth focus is Mode
    // again; two Shift+Tab presses from Mode go back past Transport to Cancel.
    for (int i = 0; i < 7; ++i) {
        visited.push_back(form.Focus);
        form.KeyDown(TWizardKey::Tab);
    }
    EXPECT_EQ(visited, (std::vector<TWizardControl>{Mode, Port, SessionName, PlayerName, Ok, Cancel, Transport}));
    EXPECT_EQ(form.Focus, Mode);
    form.KeyDown(TWizardKey::ShiftTab);
    form.KeyDown(TWizardKey::ShiftTab);
    EXPECT_EQ(form.Focus, Cancel);
}

TEST(WizardFormTest, CreatingFromTheKeyboardAlone) {
    TWizardForm form;
    // From Mode, two tabs reach SessionName, and one more reaches PlayerName.
    Press(form, TWizardKey::Tab, 2);
    Type(form, "Friday");
    Press(form, TWizardKey::Tab);
    Type(form, "Ann");
    EXPECT_EQ(form.KeyDown(TWizardKey::Enter), TWizardAction::Ok);
    const auto choice = form.Choice();
    ASSERT_TRUE(std::holds_alternative<TCreateChoice>(choice));
    const auto& create = std::get<TCreateChoice>(choice);
    EXPECT_EQ(create.SessionName, "Friday");
    EXPECT_EQ(create.PlayerName, "Ann");
    // The port was never typed, so 6584 is the form's starting port value.
    EXPECT_EQ(create.Port, 6584);
}

TEST(WizardFormTest, JoiningByAddressWithItsOwnPort) {
    TWizardForm form;
    // Right on the Mode control switches the mode instead of moving focus.
    form.KeyDown(TWizardKey::Right);  // on the mode: join
    EXPECT_EQ(form.Mode, TWizardMode::JoinSession);
    // In join mode, three tabs from Mode reach the Address field.
    Press(form, TWizardKey::Tab, 3);
    EXPECT_EQ(form.Focus, Address);
    Type(form, "game.example:7000");
    Press(form, TWizardKey::Tab);
    Type(form, "Bob");
    const auto choice = form.Choice();
    ASSERT_TRUE(std::holds_alternative<TJoinChoice>(choice));
    const auto& join = std::get<TJoinChoice>(choice);
    EXPECT_EQ(join.Address, "game.example");
    // The port typed after the colon wins over the Port field's 6584.
    EXPECT_EQ(join.Port, 7000);
    EXPECT_EQ(join.PlayerName, "Bob");
}

TEST(WizardFormTest, JoiningAFoundSessionChosenWithTheArrows) {
    TWizardForm form;
    form.ChooseMode(TWizardMode::JoinSession);
    form.SetSessions({{"10.0.0.5", 6584, "Friday", {"Ann"}}, {"10.0.0.7", 6590, "Late", {"Cy"}}});
    form.Click(Sessions);
    // Three presses with two entries end on index 1, so the selection stops at the last entry.
    Press(form, TWizardKey::Down, 3);
    EXPECT_EQ(form.SelectedSession(), 1);
    form.Click(PlayerName);
    Type(form, "Bob");
    const auto choice = form.Choice();
    ASSERT_TRUE(std::holds_alternative<TJoinChoice>(choice));
    // The join's address and port come from the selected entry, not from the Address and Port
    // fields.
    EXPECT_EQ(std::get<TJoinChoice>(choice).Address, "10.0.0.7");
    EXPECT_EQ(std::get<TJoinChoice>(choice).Port, 6590);
}

TEST(WizardFormTest, SelectionFollowsItsHostWhenTheListChanges) {
    TWizardForm form;
    form.SetSessions({{"10.0.0.5", 6584, "A", {}}, {"10.0.0.7", 6584, "B", {}}});
    form.SelectSession(1);
    form.SetSessions({{"10.0.0.9", 6584, "C", {}}, {"10.0.0.5", 6584, "A", {}}, {"10.0.0.7", 6584, "B", {}}});
    EXPECT_EQ(form.SelectedSession(), 2);
    // When the selected host disappears, the only remaining entry, index 0, is expected; an empty
    // list then gives -1.
    form.SetSessions({{"10.0.0.9", 6584, "C", {}}});
    EXPECT_EQ(form.SelectedSession(), 0);
    form.SetSessions({});
    EXPECT_EQ(form.SelectedSession(), -1);
}

TEST(WizardFormTest, EscapeCancelsAndEnterOnCancelCancelsToo) {
    TWizardForm form;
    // Escape cancels from any focus, here Mode. Enter and Space on the Cancel button cancel, and
    // Space on Ok accepts.
    EXPECT_EQ(form.KeyDown(TWizardKey::Escape), TWizardAction::Cancel);
    form.Click(Cancel);
    EXPECT_EQ(form.KeyDown(TWizardKey::Enter), TWizardAction::Cancel);
    EXPECT_EQ(form.KeyDown(TWizardKey::Space), TWizardAction::Cancel);
    form.Click(Ok);
    EXPECT_EQ(form.KeyDown(TWizardKey::Space), TWizardAction::Ok);
}

TEST(WizardFormTest, EditingKeysGoToTheFocusedField) {
    TWizardForm form;
    form.Click(PlayerName);
    // Trace: "Bpb"; Left puts the caret before the last b, Backspace removes p, and o fills its
    // place, giving "Bob" with the caret before b.
    Type(form, "Bpb");
    Press(form, TWizardKey::Left);
    Press(form, TWizardKey::Backspace);
    Type(form, "o");
    // The Space key press inserts nothing itself; only the text event below adds the single space,
    // giving "Bo b".
    form.KeyDown(TWizardKey::Space);
    form.TextInput(" ");  // SDL sends the space as text as well
    EXPECT_EQ(form.PlayerName.Text(), "Bo b");
}

struct TChoiceErrorCase {
    const char* Name;
    TWizardMode Mode;
    // Port and the names are the text as typed into the fields; Error is the exact message
    // expected.
    const char* Port;
    const char* SessionName;
    const char* Address;
    const char* Player;
    const char* Error;
};

class WizardChoiceErrorTest : public testing::TestWithParam<TChoiceErrorCase> {};

// Each case fills all four fields directly and expects Choice to return the error text instead of
// a choice.
TEST_P(WizardChoiceErrorTest, TellsWhatIsMissing) {
    const TChoiceErrorCase& c = GetParam();
    TWizardForm form;
    form.Mode = c.Mode;
    form.Port.SetText(c.Port);
    form.SessionName.SetText(c.SessionName);
    form.Address.SetText(c.Address);
    form.PlayerName.SetText(c.Player);
    const auto choice = form.Choice();
    ASSERT_TRUE(std::holds_alternative<std::string>(choice));
    EXPECT_EQ(std::get<std::string>(choice), c.Error);
}

// An empty port, or one outside 1 to 65535, gives the port error, and a player name of only spaces
// counts as missing. Joining needs a selected session or an address, and an address whose port is
// out of range is refused as a whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, WizardChoiceErrorTest,
    testing::Values(
        TChoiceErrorCase{"NoPort", TWizardMode::NewSession, "", "F", "", "Ann",
                         "The UDP port must be a number from 1 to 65535."},
        TChoiceErrorCase{"PortZero", TWizardMode::NewSession, "0", "F", "", "Ann",
                         "The UDP port must be a number from 1 to 65535."},
        TChoiceErrorCase{"PortTooLarge", TWizardMode::NewSession, "65536", "F", "", "Ann",
                         "The UDP port must be a number from 1 to 65535."},
        TChoiceErrorCase{"BlankPlayer", TWizardMode::NewSession, "6584", "F", "", "  ", "Please enter your player name."},
        TChoiceErrorCase{"NoSessionName", TWizardMode::NewSession, "6584", "", "", "Ann",
                         "Please enter a name for the session."},
        TChoiceErrorCase{"NothingToJoin", TWizardMode::JoinSession, "6584", "", "", "Bob",
                         "Choose a session from the list, or enter the host's address."},
        TChoiceErrorCase{"BadAddressPort", TWizardMode::JoinSession, "6584", "", "host:99999", "Bob",
                         "The address should be a host name or IP address, optionally with :port."}),
    [](const testing::TestParamInfo<TChoiceErrorCase>& info) { return info.param.Name; });

struct TAddressCase {
    const char* Text;
    bool Accepted;
    const char* Host;
    std::uint16_t Port;
};

class ParseHostAddressTest : public testing::TestWithParam<TAddressCase> {};

TEST_P(ParseHostAddressTest, SplitsHostAndOptionalPort) {
    const auto parsed = ParseHostAddress(GetParam().Text, 6584);
    ASSERT_EQ(parsed.has_value(), GetParam().Accepted);
    if (parsed) {
        EXPECT_EQ(parsed->first, GetParam().Host);
        EXPECT_EQ(parsed->second, GetParam().Port);
    }
}

// Surrounding spaces are trimmed, a missing port becomes the default 6584 passed in, and a leading
// plus is accepted. A port of 0, above 65535, empty or not a number, or an empty host, makes the
// whole text invalid.
INSTANTIATE_TEST_SUITE_P(Cases, ParseHostAddressTest,
                         testing::Values(TAddressCase{"192.168.1.20", true, "192.168.1.20", 6584},
                                         TAddressCase{" host.lan:7000 ", true, "host.lan", 7000},
                                         TAddressCase{"10.0.0.1:1", true, "10.0.0.1", 1},
                                         TAddressCase{"10.0.0.1:65535", true, "10.0.0.1", 65535},
                                         TAddressCase{"10.0.0.1:0", false, "", 0},
                                         TAddressCase{"10.0.0.1:70000", false, "", 0},
                                         TAddressCase{"10.0.0.1:", false, "", 0},
                                         TAddressCase{"10.0.0.1:+5", true, "10.0.0.1", 5},
                                         TAddressCase{"host:x", false, "", 0}, TAddressCase{":7000", false, "", 0},
                                         TAddressCase{"", false, "", 0}, TAddressCase{"   ", false, "", 0}));

}  // namespace
