/*
 * Exercises TOptionsChoice through TOptionsPorts, a set of callbacks the fixture points at its own
 * fields and log. Getters report the effects state, whether the music library is ready and whether
 * music plays; setters and the restart request append a line to Log, and MusicAsked counts the
 * playing queries. The tests show FormShow presets the boxes from the ports and FullScreenMode
 * without changing anything, and OK applies theme, effects and music in that order, adding a
 * restart only when the fullscreen box differs from its state at opening.
 */
#include "shell/options_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/display_mode.h"

namespace {

// The running program as the dialog sees it, recording every change asked of it.
class OptionsChoiceTest : public testing::Test {
protected:
    // Resets FullScreenMode on both sides so one test's fullscreen state never reaches the next.
    OptionsChoiceTest() { FullScreenMode = false; }
    ~OptionsChoiceTest() override { FullScreenMode = false; }

    // Callbacks in constructor order: effects get and set, music library ready, music playing,
    // music set, theme set, and restart with the fullscreen switch.
    TOptionsPorts Ports() {
        return TOptionsPorts{
            [this] { return EffectsOn; },
            [this](bool on) { Log.push_back(on ? "effects on" : "effects off"); },
            [this] { return MusicReady; },
            [this] {
                // Counted so tests can prove the playing query is made only when the library is
                // ready.
                ++MusicAsked;
                return MusicActive;
            },
            [this](bool on) { Log.push_back(on ? "music on" : "music off"); },
            [this](int theme) { Log.push_back("theme " + std::to_string(theme)); },
            [this](bool fullScreen) { Log.push_back(fullScreen ? "restart FULLSCREEN" : "restart"); }};
    }
    // Theme index 0 to 2 from boxes 3, 5 and 6; -1 when none is checked, -2 when more than one is.
    int CheckedTheme() const {
        const bool states[] = {Choice.CheckBox3.Checked(), Choice.CheckBox5.Checked(), Choice.CheckBox6.Checked()};
        int theme = -1;
        for (int i = 0; i < 3; ++i) {
            if (!states[i]) continue;
            if (theme >= 0) return -2;
            theme = i;
        }
        return theme;
    }

    bool EffectsOn = true;
    bool MusicReady = true;
    bool MusicActive = true;
    int MusicAsked = 0;
    std::vector<std::string> Log;
    // Declared after the fields its ports capture, so those are initialized first.
    TOptionsChoice Choice{Ports()};
};

using TLog = std::vector<std::string>;

TEST_F(OptionsChoiceTest, OkWithoutChangesReappliesWhatTheBoxesShow) {
    Choice.FormShow();
    Choice.SpeedButton1Click();
    // Nothing changed, yet OK reapplies theme, effects and music from the boxes; there is no
    // restart because fullscreen kept its opening state.
    EXPECT_EQ(Log, (TLog{"theme 0", "effects on", "music on"}));
}

TEST_F(OptionsChoiceTest, OkRunsItsStepsInOrder) {
    FullScreenMode = true;
    MusicActive = false;
    Choice.FormShow();
    Choice.Label6Click();  // Tennis
    Choice.Label3Click();  // Sound off
    Choice.Label2Click();  // Music on
    Choice.Label1Click();  // Fullscreen off
    Choice.SpeedButton1Click();
    // The order is fixed: theme, effects, music, then the restart last, carrying false because the
    // fullscreen box was unticked.
    EXPECT_EQ(Log, (TLog{"theme 1", "effects off", "music on", "restart"}));
}

TEST_F(OptionsChoiceTest, UncheckingPlayingMusicStopsIt) {
    Choice.FormShow();
    // CheckBox1 is the music box; unticking it makes OK call the music setter with false.
    Choice.CheckBox1.Toggle();
    Choice.SpeedButton1Click();
    EXPECT_EQ(Log, (TLog{"theme 0", "effects on", "music off"}));
}

struct TShowCase {
    const char* Name;
    bool EffectsOn;
    bool MusicReady;
    bool MusicActive;
    bool FullScreen;
    bool SoundBox;
    bool MusicBox;
    int MusicAsked;
};

class OptionsShowTest : public OptionsChoiceTest, public testing::WithParamInterface<TShowCase> {};

TEST_P(OptionsShowTest, BoxesPresetFromTheRunningProgram) {
    const TShowCase& c = GetParam();
    EffectsOn = c.EffectsOn;
    MusicReady = c.MusicReady;
    MusicActive = c.MusicActive;
    FullScreenMode = c.FullScreen;
    Choice.FormShow();
    // CheckBox2 shows effects, CheckBox1 whether music is ready and playing, CheckBox4 the
    // fullscreen mode, which FullScreenAtOpen also keeps for OK.
    EXPECT_EQ(Choice.CheckBox2.Checked(), c.SoundBox);
    EXPECT_EQ(Choice.CheckBox1.Checked(), c.MusicBox);
    EXPECT_EQ(Choice.CheckBox4.Checked(), c.FullScreen);
    EXPECT_EQ(Choice.FullScreenAtOpen, c.FullScreen);
    EXPECT_EQ(MusicAsked, c.MusicAsked);
    EXPECT_TRUE(Log.empty());
}

// In NoMusicLibraryIsNotAsked the library is not ready, so the music box stays clear although
// MusicActive is true, and the playing query is skipped.
INSTANTIATE_TEST_SUITE_P(
    States, OptionsShowTest,
    testing::Values(TShowCase{"AllOn", true, true, true, false, true, true, 1},
                    TShowCase{"EffectsOff", false, true, true, false, false, true, 1},
                    TShowCase{"MusicStopped", true, true, false, false, true, false, 1},
                    TShowCase{"NoMusicLibraryIsNotAsked", true, false, true, false, true, false, 0},
                    TShowCase{"FullScreen", true, true, true, true, true, true, 1}),
    [](const testing::TestParamInfo<TShowCase>& info) { return std::string(info.param.Name); });

TEST_F(OptionsChoiceTest, WithoutTheMusicLibraryItIsNeverAskedWhetherMusicPlays) {
    MusicReady = false;
    Choice.FormShow();
    Choice.Label2Click();  // tick Music
    Choice.SpeedButton1Click();
    // Music is still applied from the ticked box, but the playing query is never made.
    EXPECT_EQ(Log, (TLog{"theme 0", "effects on", "music on"}));
    EXPECT_EQ(MusicAsked, 0);
}

TEST_F(OptionsChoiceTest, FullscreenTickedAndUntickedDoesNotRestart) {
    Choice.FormShow();
    Choice.Label1Click();
    // Ticking and then unticking fullscreen returns to the opening state, so no restart is logged.
    Choice.CheckBox4.Toggle();
    Choice.SpeedButton1Click();
    EXPECT_EQ(Log, (TLog{"theme 0", "effects on", "music on"}));
}

TEST_F(OptionsChoiceTest, FullscreenTickedRestartsWithTheSwitch) {
    Choice.FormShow();
    Choice.Label1Click();
    Choice.SpeedButton1Click();
    EXPECT_EQ(Log.back(), "restart FULLSCREEN");
}

TEST_F(OptionsChoiceTest, ThemeBoxesAndLabelsKeepExactlyOne) {
    struct TClick {
        std::function<void()> Do;
        int Theme;
    };
    // Clicking a checked theme box, or a label of the checked theme, keeps it checked; Label6Click
    // gives theme 1 and Label7Click theme 2, and ThemeClickBusy must be false again after every
    // click.
    const TClick clicks[] = {{[&] { Choice.CheckBox5.Toggle(); }, 1}, {[&] { Choice.CheckBox5.Toggle(); }, 1},
                             {[&] { Choice.Label7Click(); }, 2},      {[&] { Choice.Label7Click(); }, 2},
                             {[&] { Choice.CheckBox3.Toggle(); }, 0}, {[&] { Choice.Label4Click(); }, 0},
                             {[&] { Choice.Label6Click(); }, 1}};
    for (const TClick& click : clicks) {
        click.Do();
        EXPECT_EQ(CheckedTheme(), click.Theme);
        EXPECT_FALSE(Choice.ThemeClickBusy);
    }
}

TEST_F(OptionsChoiceTest, CancelledThemeStaysCheckedAndAppliesAtTheNextOk) {
    Choice.FormShow();
    Choice.Label6Click();  // Tennis, then Cancel: nothing applied
    EXPECT_TRUE(Log.empty());
    // The second showing keeps the theme left by the cancelled one, and the next OK applies it
    // first.
    Choice.FormShow();
    EXPECT_EQ(CheckedTheme(), 1);
    Choice.SpeedButton1Click();
    EXPECT_EQ(Log.front(), "theme 1");
}

TEST_F(OptionsChoiceTest, HeadingTogglesMusic) {
    Choice.FormShow();
    const bool before = Choice.CheckBox1.Checked();
    // Label2 flips the music box from whichever state it had.
    Choice.Label2Click();
    EXPECT_NE(Choice.CheckBox1.Checked(), before);
}

}  // namespace
