// The connection wizard's own window, driven by keyboard events as a player
// would type them. Runs under a private X server (xvfb-run).

#include "net/connection_wizard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <memory>

namespace {

// Keys and texts handed to the wizard's window, one per pass of its loop.
struct TTyping {
    // Events waiting to be posted, one per call of TypeNextStep.
    std::deque<SDL_Event> Steps;
    // Held weakly, so a test's host session is polled only while the test still owns it.
    std::weak_ptr<TDXPlay> OtherSide;  // a session polled beside the wizard
};

// Global because the poller is a plain function; SetUp resets it before each test.
TTyping Typing;

SDL_Window* WizardWindow() {
    // Scans window ids 1 to 63 for the wizard's title; after the wizard closes it returns null.
    for (Uint32 id = 1; id < 64; ++id) {
        SDL_Window* window = SDL_GetWindowFromID(id);
        if (window && std::strcmp(SDL_GetWindowTitle(window), TConnectionWizard::Title) == 0) return window;
    }
    return nullptr;
}

void TypeNextStep() {
    // The other session is polled first, so a host can answer a join while the wizard's loop runs.
    if (const auto other = Typing.OtherSide.lock()) other->Poll();
    SDL_Window* window = WizardWindow();
    // Steps wait until the wizard's window exists, then go out one per call.
    if (!window || Typing.Steps.empty()) return;
    SDL_Event event = Typing.Steps.front();
    Typing.Steps.pop_front();
    // The window id is filled in only now, because it is not known when the step is queued.
    if (event.type == SDL_KEYDOWN) event.key.windowID = SDL_GetWindowID(window);
    if (event.type == SDL_TEXTINPUT) event.text.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&event);
}

void Key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    Typing.Steps.push_back(event);
}

void Keys(SDL_Keycode key, int times) {
    for (int i = 0; i < times; ++i) Key(key);
}

void Text(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // Copying at most size - 1 bytes into the zeroed event keeps the text terminated.
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    Typing.Steps.push_back(event);
}

// A UDP port free at the moment: taken from a session and given back.
std::uint16_t FreePort() {
    TDXPlay probe;
    // Port 0 is passed, and Port() reports the port the session got. The probe is destroyed on
    // return, which frees the port again.
    probe.CreateSession("probe", "probe", 0);
    return probe.Port();
}

class ConnectionWizardTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // SDL video and the poller are set up once for the whole suite.
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        TApplication::Instance().AddPoller(TypeNextStep);
    }
    void SetUp() override { Typing = {}; }

    // Replaces the port field's text with port.
    void TypePort(std::uint16_t port) {
        Key(SDLK_TAB);
        // Five backspaces clear the field, since a port has at most five digits.
        Keys(SDLK_BACKSPACE, 5);
        Text(std::to_string(port).c_str());
    }

    TConnectionWizard Wizard{TApplication::Instance()};
    TDXPlay Session;
};

TEST_F(ConnectionWizardTest, CreatesASessionFromTheKeyboard) {
    const std::uint16_t port = FreePort();
    // The field order is: Tab to the port, Tab to the session name, Tab to the player name.
    TypePort(port);
    Key(SDLK_TAB);
    Text("Friday");
    Key(SDLK_TAB);
    Text("J\xC3\xBCrgen");
    Key(SDLK_RETURN);
    // The multibyte name checks that the text reaches the player's name byte for byte.
    ASSERT_TRUE(Wizard.Execute(Session));
    EXPECT_TRUE(Session.IsHost());
    EXPECT_EQ(Session.Port(), port);
    EXPECT_EQ(Session.SessionName(), "Friday");
    EXPECT_EQ(Session.LocalPlayer().Name, "J\xC3\xBCrgen");
    // The wizard's window is gone once Execute returns.
    EXPECT_EQ(WizardWindow(), nullptr);
}

TEST_F(ConnectionWizardTest, EscapeCancels) {
    Text("x");
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(Wizard.Execute(Session));
    EXPECT_FALSE(Session.IsOpen());
}

TEST_F(ConnectionWizardTest, ErrorsStayInsideTheOpenWizard) {
    TDXPlay busy;
    busy.CreateSession("busy", "busy", 0);
    TypePort(busy.Port());
    Key(SDLK_TAB);
    Text("Friday");
    Key(SDLK_TAB);
    Text("Ann");
    Key(SDLK_RETURN);
    // Shift+Tab moves focus back one field, which the Focus check below shows is the session name.
    Key(SDLK_TAB, KMOD_SHIFT);  // the wizard is still there to take keys
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(Wizard.Execute(Session));
    // The failure message names the busy port, and the wizard stays open.
    EXPECT_NE(Wizard.Form().Message.find(std::to_string(busy.Port())), std::string::npos) << Wizard.Form().Message;
    EXPECT_EQ(Wizard.Form().Focus, TWizardControl::SessionName);
}

TEST_F(ConnectionWizardTest, JoinsByAddress) {
    auto host = std::make_shared<TDXPlay>();
    host->CreateSession("Friday", "Ann", 0);
    Typing.OtherSide = host;
    // The right arrow selects joining; three Tabs then reach the address field.
    Key(SDLK_RIGHT);  // join
    Keys(SDLK_TAB, 3);
    Text(("127.0.0.1:" + std::to_string(host->Port())).c_str());
    Key(SDLK_TAB);
    Text("Bob");
    Key(SDLK_RETURN);
    ASSERT_TRUE(Wizard.Execute(Session));
    // The joined client lists itself first and Ann second.
    ASSERT_EQ(Session.Players().size(), 2u);
    EXPECT_EQ(Session.Players()[1].Name, "Ann");
    EXPECT_FALSE(Session.IsHost());
}

}  // namespace
