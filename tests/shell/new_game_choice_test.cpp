/*
 * Exercises TNewGameChoice, the three-box controller choice, without a window: FormShow, box
 * toggles, label clicks and the OK button are called directly, and the stored controller is caught
 * by the callback. Tests check that exactly one box is checked, that OK stores the controller of
 * that box, that each showing sets Cancelled and OK clears it, and that a choice left by a
 * cancelled showing is shown again.
 */
#include "shell/new_game_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

class NewGameChoiceTest : public testing::Test {
protected:
    // Returns the checked box as 1 to 3, -1 when none is checked, and -2 as soon as a second
    // checked box is found.
    int CheckedIndex() const {
        const bool states[] = {Choice.CheckBox1.Checked(), Choice.CheckBox2.Checked(), Choice.CheckBox3.Checked()};
        int index = -1;
        for (int i = 0; i < 3; ++i) {
            if (!states[i]) continue;
            if (index >= 0) return -2;  // more than one checked
            index = i + 1;
        }
        return index;
    }
    TCheckBox& Box(int i) { return i == 1 ? Choice.CheckBox1 : i == 2 ? Choice.CheckBox2 : Choice.CheckBox3; }

    std::vector<TController> Stored;
    TNewGameChoice Choice{[this](TController c) { Stored.push_back(c); }};
};

TEST_F(NewGameChoiceTest, FirstUseIsComputer) {
    Choice.FormShow();
    EXPECT_EQ(CheckedIndex(), 1);
    Choice.SpeedButton1Click();
    EXPECT_EQ(Stored, (std::vector<TController>{ctComputer}));
    EXPECT_FALSE(Choice.Cancelled);
}

// A click on an unchecked box moves the check there; a click on the checked
// box leaves it checked; never none, never two.
TEST_F(NewGameChoiceTest, BoxClicksKeepExactlyOneChecked) {
    // Mixes moves with repeats, checking after every click that exactly the clicked box is checked
    // and that the three Tag values still sum to 0.
    const int clicks[] = {2, 2, 3, 1, 1, 3, 3};
    for (const int box : clicks) {
        Box(box).Toggle();
        EXPECT_EQ(CheckedIndex(), box) << "after clicking box " << box;
        EXPECT_EQ(Choice.CheckBox1.Tag + Choice.CheckBox2.Tag + Choice.CheckBox3.Tag, 0);
    }
}

struct TLabelCase {
    const char* Name;
    // Pointer to the label handler a case clicks, called through .* below.
    void (TNewGameChoice::*Click)();
    int Box;
    TController Controller;
};

class NewGameLabelTest : public NewGameChoiceTest, public testing::WithParamInterface<TLabelCase> {};

TEST_P(NewGameLabelTest, LabelActsAsItsBoxThenOkStoresIt) {
    const TLabelCase& c = GetParam();
    // Labels 3 then 4 leave box 2 checked, so every case starts away from the default; for Network
    // the first click lands on the box already checked.
    Choice.Label3Click();  // start away from the default
    Choice.Label4Click();
    (Choice.*c.Click)();
    EXPECT_EQ(CheckedIndex(), c.Box);
    (Choice.*c.Click)();  // again: stays
    EXPECT_EQ(CheckedIndex(), c.Box);
    Choice.SpeedButton1Click();
    EXPECT_EQ(Stored, (std::vector<TController>{c.Controller}));
}

// Label2 checks box 1, Label4 box 2 and Label3 box 3, so the box numbers are not the label
// numbers.
INSTANTIATE_TEST_SUITE_P(
    Labels, NewGameLabelTest,
    testing::Values(TLabelCase{"ComputerOrHeading", &TNewGameChoice::Label2Click, 1, ctComputer},
                    TLabelCase{"Network", &TNewGameChoice::Label4Click, 2, ctRemote},
                    TLabelCase{"Local", &TNewGameChoice::Label3Click, 3, ctLocal}),
    [](const testing::TestParamInfo<TLabelCase>& info) { return std::string(info.param.Name); });

TEST_F(NewGameChoiceTest, CancelStoresNothingAndTheChoiceStays) {
    Choice.FormShow();
    // Label3Click moves the check to the local box; no OK follows, so the showing stays cancelled.
    Choice.Label3Click();
    // Cancel only closes: nothing to call.
    EXPECT_TRUE(Choice.Cancelled);
    EXPECT_TRUE(Stored.empty());
    Choice.FormShow();
    EXPECT_EQ(CheckedIndex(), 3);
}

TEST_F(NewGameChoiceTest, EveryShowingStartsCancelled) {
    // OK before any showing clears Cancelled, and the next FormShow must set it again.
    Choice.SpeedButton1Click();
    ASSERT_FALSE(Choice.Cancelled);
    Choice.FormShow();
    EXPECT_TRUE(Choice.Cancelled);
}

}  // namespace
