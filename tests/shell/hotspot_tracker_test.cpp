/*
 * Drives THotspotTracker with pointer moves, presses and leave polls over the skin's hotspot
 * table, and reads back what it asked a recording view to do. The fixture wires the tracker to
 * TRecordingView and to a command callback that logs the hotspot name and then runs DuringCommand,
 * so a test can move the pointer while a command is running. TakeCalls empties the log, so each
 * expectation covers only the calls since the previous take. Hover is read through HoverIndex, 1
 * to 6 in table order, or NoHotspot.
 */
#include "shell/hotspot_tracker.h"

#include <SDL_mouse.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records what the tracker asks of the screen, one line per call.
class TRecordingView : public IHotspotView {
public:
    void RepaintHotspot(const THotspot& hotspot, TSkinLook look) override {
        // Turns the look into its short name by its integer value, giving lines such as "NEW Clk".
        const char* names[] = {"Off", "Clk", "On"};
        Calls.push_back(hotspot.Name + " " + names[static_cast<int>(look)]);
    }
    void SetHandCursor(bool hand) override { Calls.push_back(hand ? "hand" : "arrow"); }
    std::vector<std::string> Calls;
};

using TCalls = std::vector<std::string>;

class HotspotTrackerTest : public testing::Test {
protected:
    HotspotTrackerTest() { Tracker.SetHotspots(SkinHotspots()); }

    // A point well inside hotspot k (1..6).
    static std::pair<int, int> Inside(int k) {
        // Centre of hotspot k, read from the table at k - 1; for NEW at (119, 459, 145, 37) that
        // is (191, 477).
        const THotspot h = SkinHotspots()[k - 1];
        return {h.Left + h.Width / 2, h.Top + h.Height / 2};
    }
    void MoveTo(int k) {
        const auto [x, y] = Inside(k);
        Tracker.Image1MouseMove(x, y);
    }
    // std::exchange hands back the calls so far and leaves an empty log for the next step.
    TCalls TakeCalls() { return std::exchange(View.Calls, {}); }

    TRecordingView View;
    std::vector<std::string> Commands;
    // Runs inside the command callback after the name is logged; tests replace it to move the
    // pointer mid-command.
    std::function<void()> DuringCommand = [] {};
    // Declared after View and Commands so both are built before the tracker that refers to them,
    // since members initialize in declaration order.
    THotspotTracker Tracker{View, [this](const std::string& name) {
                                Commands.push_back(name);
                                DuringCommand();
                            }};
    // The window at (100, 50) with the skin's 794 by 522 size, as left, top, right, bottom: right
    // is 894 and bottom 572.
    static constexpr TRect WindowBox{100, 50, 100 + 794, 50 + 522};
};

TEST_F(HotspotTrackerTest, EnteringLightsWithTheHand) {
    MoveTo(1);
    // Entering paints the hotspot with the Clk look first, then sets the hand cursor.
    EXPECT_EQ(TakeCalls(), (TCalls{"NEW Clk", "hand"}));
    EXPECT_EQ(Tracker.HoverIndex(), 1);
}

TEST_F(HotspotTrackerTest, MovingWithinTheLitHotspotDoesNothing) {
    MoveTo(1);
    TakeCalls();
    const auto [x, y] = Inside(1);
    Tracker.Image1MouseMove(x + 3, y + 2);
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(HotspotTrackerTest, StraightToTheNextRestoresThenLights) {
    MoveTo(1);
    TakeCalls();
    MoveTo(2);
    // Moving straight from one hotspot to another restores the old one before lighting the new
    // one, with no arrow in between.
    EXPECT_EQ(TakeCalls(), (TCalls{"NEW Off", "ABORT Clk", "hand"}));
    EXPECT_EQ(Tracker.HoverIndex(), 2);
}

TEST_F(HotspotTrackerTest, LeavingRestoresAndResetsTheCursor) {
    MoveTo(3);
    TakeCalls();
    // (5, 5) lies in no hotspot, so the lit one goes back to Off and the cursor to the arrow.
    Tracker.Image1MouseMove(5, 5);
    EXPECT_EQ(TakeCalls(), (TCalls{"OPTION Off", "arrow"}));
    EXPECT_EQ(Tracker.HoverIndex(), NoHotspot);
    // With nothing lit, a move off every hotspot still sets the arrow but repaints nothing.
    Tracker.Image1MouseMove(6, 5);
    EXPECT_EQ(TakeCalls(), (TCalls{"arrow"}));
}

TEST_F(HotspotTrackerTest, PressRestoresTheRectangleTakenBeforeTheCommand) {
    MoveTo(1);
    TakeCalls();
    // The command pumps events: the pointer moves on to ABORT meanwhile.
    DuringCommand = [this] { MoveTo(2); };
    EXPECT_EQ(Tracker.Image1MouseDown(SDL_BUTTON_LEFT), TPressResult::Command);
    EXPECT_EQ(Commands, (std::vector<std::string>{"NEW"}));
    // Traced order: the press paints NEW On, the command's move restores NEW and lights ABORT, and
    // after the command returns NEW, the hotspot held when the press began, is restored once more;
    // hover ends as NoHotspot although the pointer is over ABORT.
    EXPECT_EQ(TakeCalls(), (TCalls{"NEW On", "NEW Off", "ABORT Clk", "hand", "NEW Off"}));
    EXPECT_EQ(Tracker.HoverIndex(), NoHotspot);
}

TEST_F(HotspotTrackerTest, AfterACommandTheNextMoveLightsAgain) {
    MoveTo(4);
    Tracker.Image1MouseDown(SDL_BUTTON_LEFT);
    TakeCalls();
    // The press cleared the hover, so a move back onto the same hotspot counts as entering it
    // again.
    MoveTo(4);
    EXPECT_EQ(TakeCalls(), (TCalls{"QUIT Clk", "hand"}));
}

TEST_F(HotspotTrackerTest, OtherButtonsDoNothing) {
    // For each non-left button the press is ignored both with nothing lit and with NEW lit, and it
    // repaints nothing; the move to (0, 0) unlights NEW before the next round.
    for (const std::uint8_t button : {SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE}) {
        EXPECT_EQ(Tracker.Image1MouseDown(button), TPressResult::Ignored);
        MoveTo(1);
        TakeCalls();
        EXPECT_EQ(Tracker.Image1MouseDown(button), TPressResult::Ignored);
        EXPECT_TRUE(TakeCalls().empty());
        Tracker.Image1MouseMove(0, 0);
    }
    EXPECT_TRUE(Commands.empty());
}

TEST_F(HotspotTrackerTest, LeftPressWithNothingLitDrags) {
    const THotspot news = SkinHotspots()[0];
    Tracker.Image1MouseMove(news.Left, news.Top + 5);  // first column lights nothing
    // A left press with no lit hotspot reports Drag and runs no command.
    EXPECT_EQ(Tracker.Image1MouseDown(SDL_BUTTON_LEFT), TPressResult::Drag);
    EXPECT_TRUE(Commands.empty());
}

// One leave poll: a pointer position in the same coordinates as WindowBox, and whether the poll
// must release the lit hotspot.
struct TPollCase {
    const char* Name;
    int Px;
    int Py;
    bool Releases;
};

class LeavePollTest : public HotspotTrackerTest, public testing::WithParamInterface<TPollCase> {};

TEST_P(LeavePollTest, ReleasesOnlyOffTheBoundingRectangle) {
    const TPollCase& c = GetParam();
    MoveTo(3);
    TakeCalls();
    // The poll releases only when the point lies outside WindowBox; the cases show the right and
    // bottom edges, 894 and 572, still count as inside, while 895, 49 and 99 do not.
    Tracker.Timer1Timer(c.Px, c.Py, WindowBox);
    EXPECT_EQ(Tracker.HoverIndex(), c.Releases ? NoHotspot : 3);
    EXPECT_EQ(TakeCalls(), c.Releases ? (TCalls{"OPTION Off", "arrow"}) : TCalls{});
}

INSTANTIATE_TEST_SUITE_P(
    Pointer, LeavePollTest,
    testing::Values(TPollCase{"InsideShapeBox", 300, 300, false},
                    TPollCase{"OnRightEdge", 100 + 794, 300, false},
                    TPollCase{"OnBottomEdge", 300, 50 + 522, false},
                    TPollCase{"OnTopLeftCorner", 100, 50, false},
                    TPollCase{"PastRightEdge", 100 + 795, 300, true},
                    TPollCase{"AboveTop", 300, 49, true},
                    TPollCase{"LeftOfLeft", 99, 300, true}),
    [](const testing::TestParamInfo<TPollCase>& info) { return std::string(info.param.Name); });

TEST_F(HotspotTrackerTest, LeavePollWithNothingLitDoesNothing) {
    // With nothing lit, a poll outside the box sends neither a repaint nor a cursor change.
    Tracker.Timer1Timer(0, 0, WindowBox);
    EXPECT_TRUE(TakeCalls().empty());
}

}  // namespace
