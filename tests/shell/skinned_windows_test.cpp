/*
 * Runs the skinned main window and the two skinned dialogs against real SDL windows created
 * hidden. TSkinnedWindow gets recording commands and a repaint callback, loads the skin with
 * loadskin and then takes SDL events through HandleEvent; its window shape and shown picture are
 * compared with the embedded bitmaps. The dialog tests build TForm2 and TForm3 over the main
 * window, feed them made-up mouse and key events, and read the choice behind each, its visibility
 * and its cancel flag. The last test turns LayeredWindows on to check the fades' final opacity.
 */
#include <gtest/gtest.h>

#include "rect_tie.h"

#include <string>
#include <vector>

#include "shell/new_game_dialog.h"
#include "shell/options_dialog.h"
#include "shell/resource_bitmap.h"
#include "shell/skinned_window.h"
#include "shell/window_alpha.h"
#include "x_server.h"

namespace {

// Fills only the union member matching the type: motion for SDL_MOUSEMOTION, button for every
// other type, so the button argument is ignored for moves.
SDL_Event MouseEvent(Uint32 type, SDL_Window* window, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.windowID = SDL_GetWindowID(window);
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.windowID = SDL_GetWindowID(window);
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

// A single key press in the given window; the zero fill leaves repeat at 0.
SDL_Event KeyEvent(SDL_Window* window, SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(window);
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    return event;
}

// The main window as the program makes it, without its playfield.
class MainWindowTest : public testing::Test {
protected:
    void SetUp() override {
        // Hidden and 794 by 522 at (100, 100): the skin's size, and the position the dialog
        // centring test measures from.
        Main = SDL_CreateWindow("main", 100, 100, 794, 522, SDL_WINDOW_HIDDEN);
        ASSERT_NE(Main, nullptr) << SDL_GetError();
    }
    void TearDown() override { SDL_DestroyWindow(Main); }

    SDL_Window* Main = nullptr;
};

class SkinnedWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Each command only records its name; the web command records "web" whatever address it
        // gets.
        const auto record = [this](const char* name) { return [this, name] { Ran.push_back(name); }; };
        Skin = std::make_unique<TSkinnedWindow>(
            Main,
            TSkinCommands{record("new"), record("abort"), record("option"), record("quit"),
                          [this](const std::string&) { Ran.push_back("web"); }},
            [this](const SDL_Rect& area) {
                ++Repaints;
                LastRepaint = area;
            });
        // Every test here starts with the skin loaded, which already reports one repaint of the
        // whole window.
        Skin->loadskin();
    }
    void TearDown() override {
        // The skinned window goes first, while the SDL window it was built on still exists.
        Skin.reset();
        MainWindowTest::TearDown();
    }

    std::unique_ptr<TSkinnedWindow> Skin;
    std::vector<std::string> Ran;
    int Repaints = 0;
    SDL_Rect LastRepaint{};
};

TEST_F(SkinnedWindowTest, ShapedByTheSkinMask) {
    const std::vector<TRect> shape = ReadWindowShape(Main);
    const auto region = BitmapToRegion(LoadResourceBitmap("skin_mask", false), MaskKeyColor, MaskTolerance);
    ASSERT_TRUE(region.has_value());
    EXPECT_EQ(Tie(Extents(shape)), (TRectTuple{9, 6, 793, 516}));
    // The shape's extents and covered area must equal those of the region traced from the skin
    // mask; the rectangles themselves are not compared.
    EXPECT_EQ(CoveredArea(shape), CoveredArea(region->Rects));
    EXPECT_TRUE(SDL_GetWindowFlags(Main) & SDL_WINDOW_BORDERLESS);
    // The whole skin is handed over for showing once it is loaded.
    EXPECT_EQ(Repaints, 1);
    EXPECT_EQ(LastRepaint.w, 794);
    EXPECT_EQ(LastRepaint.h, 522);
}

TEST_F(SkinnedWindowTest, HoverChangesOnlyTheHotspotsPixels) {
    const TPicture off = LoadResourceBitmap("skin_off", true);
    const THotspot news = SkinHotspots()[0];
    // (Left + 10, Top + 10) lies inside NEW by the hotspot edge rules, so the move lights hotspot
    // 1.
    Skin->HandleEvent(MouseEvent(SDL_MOUSEMOTION, Main, news.Left + 10, news.Top + 10));
    ASSERT_EQ(Skin->HoverIndex(), 1);
    EXPECT_GT(Repaints, 0);
    // Only the hotspot's rectangle is handed over to be shown again.
    EXPECT_EQ(LastRepaint.x, news.Left);
    EXPECT_EQ(LastRepaint.y, news.Top);
    EXPECT_EQ(LastRepaint.w, news.Width);
    EXPECT_EQ(LastRepaint.h, news.Height);
    const TPicture& shown = *Skin->ShownPicture();
    int changed = 0;
    int outside = 0;
    for (int y = 0; y < shown.Height; ++y) {
        for (int x = 0; x < shown.Width; ++x) {
            // Every pixel that differs from the off picture must lie inside NEW's rectangle.
            if (shown.At(x, y) == off.At(x, y)) continue;
            ++changed;
            const bool inside = news.Left <= x && x < news.Left + news.Width && news.Top <= y &&
                                y < news.Top + news.Height;
            if (!inside) ++outside;
        }
    }
    EXPECT_GT(changed, 0);  // the lit look differs
    EXPECT_EQ(outside, 0);
}

TEST_F(SkinnedWindowTest, PressRunsTheCommandAndRestoresTheSkin) {
    const TPicture off = LoadResourceBitmap("skin_off", true);
    const THotspot quit = SkinHotspots()[3];
    Skin->HandleEvent(MouseEvent(SDL_MOUSEMOTION, Main, quit.Left + 5, quit.Top + 5));
    // The press right after the move hits the lit QUIT; afterwards the hover is cleared and the
    // shown picture equals the off picture pixel for pixel.
    Skin->HandleEvent(MouseEvent(SDL_MOUSEBUTTONDOWN, Main, quit.Left + 5, quit.Top + 5));
    EXPECT_EQ(Ran, (std::vector<std::string>{"quit"}));
    EXPECT_EQ(Skin->HoverIndex(), NoHotspot);
    EXPECT_EQ(Skin->ShownPicture()->Pixels, off.Pixels);
}

TEST_F(SkinnedWindowTest, RightPressOnAHotspotDoesNothing) {
    const THotspot news = SkinHotspots()[0];
    Skin->HandleEvent(MouseEvent(SDL_MOUSEMOTION, Main, news.Left + 5, news.Top + 5));
    // A right press leaves the hover on NEW and runs nothing.
    Skin->HandleEvent(MouseEvent(SDL_MOUSEBUTTONDOWN, Main, news.Left + 5, news.Top + 5, SDL_BUTTON_RIGHT));
    EXPECT_TRUE(Ran.empty());
    EXPECT_EQ(Skin->HoverIndex(), 1);
}

class DialogTest : public MainWindowTest {
protected:
    // A full click is a press and then a release at the same point in the dialog's window.
    void Click(TSkinnedDialog& dialog, int x, int y) {
        dialog.HandleEvent(MouseEvent(SDL_MOUSEBUTTONDOWN, dialog.Window(), x, y));
        dialog.HandleEvent(MouseEvent(SDL_MOUSEBUTTONUP, dialog.Window(), x, y));
    }
};

struct TKeyboardAnswer {
    const char* Name;
    std::vector<std::pair<SDL_Keycode, Uint16>> Keys;  // after the dialog shows
    int Checked;                                       // 1 to 3: the box checked at the end
    std::vector<TController> Stored;                   // what OK stored
};

// Lets gtest print a failing case by its name.
void PrintTo(const TKeyboardAnswer& answer, std::ostream* out) { *out << answer.Name; }

class NewGameKeyboardTest : public DialogTest, public testing::WithParamInterface<TKeyboardAnswer> {};

TEST_P(NewGameKeyboardTest, AnswersFromTheKeyboard) {
    const TKeyboardAnswer& answer = GetParam();
    std::vector<TController> stored;
    TForm2 dialog(Main, [&](TController c) { stored.push_back(c); });
    dialog.Show();
    // Keys go to the dialog's window after Show; the box states, stored answers and cancel flag
    // then tell where the focus and the check went.
    for (const auto& [key, modifiers] : answer.Keys) dialog.HandleEvent(KeyEvent(dialog.Window(), key, modifiers));
    const TNewGameChoice& choice = dialog.GetChoice();
    const bool checked[] = {choice.CheckBox1.Checked(), choice.CheckBox2.Checked(), choice.CheckBox3.Checked()};
    for (int box = 1; box <= 3; ++box) EXPECT_EQ(checked[box - 1], box == answer.Checked) << "CheckBox" << box;
    EXPECT_EQ(stored, answer.Stored);
    EXPECT_EQ(dialog.Cancelled(), answer.Stored.empty());
    EXPECT_FALSE(dialog.Visible());
}

// Tab moves the focus forward through boxes 1 to 3 and wraps, Shift+Tab moves back, Space checks
// the focused box, Return or keypad Enter acts as OK and Escape cancels; a new dialog starts with
// the focus on box 1.
INSTANTIATE_TEST_SUITE_P(
    Keys, NewGameKeyboardTest,
    testing::Values(
        TKeyboardAnswer{"EnterTakesTheFirstChoice", {{SDLK_RETURN, KMOD_NONE}}, 1, {ctComputer}},
        TKeyboardAnswer{"TabTabSpaceChoosesLocal",
                        {{SDLK_TAB, KMOD_NONE}, {SDLK_TAB, KMOD_NONE}, {SDLK_SPACE, KMOD_NONE}, {SDLK_KP_ENTER, KMOD_NONE}},
                        3,
                        {ctLocal}},
        TKeyboardAnswer{"ShiftTabWrapsToTheLastBox",
                        {{SDLK_TAB, KMOD_LSHIFT}, {SDLK_SPACE, KMOD_NONE}, {SDLK_RETURN, KMOD_NONE}},
                        3,
                        {ctLocal}},
        TKeyboardAnswer{"TabWrapsToTheFirstBox",
                        {{SDLK_TAB, KMOD_NONE}, {SDLK_SPACE, KMOD_NONE}, {SDLK_TAB, KMOD_NONE}, {SDLK_TAB, KMOD_NONE},
                         {SDLK_SPACE, KMOD_NONE}, {SDLK_RETURN, KMOD_NONE}},
                        1,
                        {ctComputer}},
        // Space on the checked box leaves it checked; Esc cancels and stores nothing.
        TKeyboardAnswer{"SpaceOnTheCheckedBoxThenEscape", {{SDLK_SPACE, KMOD_NONE}, {SDLK_ESCAPE, KMOD_NONE}}, 1, {}},
        TKeyboardAnswer{"EscapeKeepsTheMovedCheck",
                        {{SDLK_TAB, KMOD_NONE}, {SDLK_SPACE, KMOD_NONE}, {SDLK_ESCAPE, KMOD_NONE}},
                        2,
                        {}}),
    [](const testing::TestParamInfo<TKeyboardAnswer>& info) { return std::string(info.param.Name); });

TEST_F(DialogTest, KeysForAnotherWindowAndRepeatsAreIgnored) {
    TForm2 dialog(Main, [](TController) {});
    dialog.Show();
    dialog.HandleEvent(KeyEvent(dialog.Window(), SDLK_TAB));
    SDL_Event repeat = KeyEvent(dialog.Window(), SDLK_SPACE);
    // The repeated key is dropped and the space and return sent to the main window go unseen, so
    // box 1 stays checked and the dialog open.
    repeat.key.repeat = 1;
    dialog.HandleEvent(repeat);
    dialog.HandleEvent(KeyEvent(Main, SDLK_SPACE));
    dialog.HandleEvent(KeyEvent(Main, SDLK_RETURN));
    EXPECT_TRUE(dialog.GetChoice().CheckBox1.Checked());
    EXPECT_TRUE(dialog.Visible());
}

TEST_F(DialogTest, FocusFollowsAPressedBoxAndStaysForTheNextShowing) {
    std::vector<TController> stored;
    TForm2 dialog(Main, [&](TController c) { stored.push_back(c); });
    dialog.Show();
    Click(dialog, 114, 110);  // the network box takes the focus
    // Tab moves on from the network box to the local box, and Escape hides the dialog with the
    // focus kept there.
    dialog.HandleEvent(KeyEvent(dialog.Window(), SDLK_TAB));
    dialog.HandleEvent(KeyEvent(dialog.Window(), SDLK_ESCAPE));
    dialog.Show();
    dialog.HandleEvent(KeyEvent(dialog.Window(), SDLK_SPACE));  // the focus stayed on the local box
    dialog.HandleEvent(KeyEvent(dialog.Window(), SDLK_RETURN));
    EXPECT_EQ(stored, (std::vector<TController>{ctLocal}));
}

TEST_F(DialogTest, OptionsTabOrderFollowsTheBoxNumbers) {
    // Music, Sound, Classic, Fullscreen, Tennis, Basketball: Tab three times
    // reaches Fullscreen, although it stands below the theme row.
    TForm3 dialog(Main, TOptionsPorts{[] { return true; }, [](bool) { FAIL() << "Esc applies nothing"; },
                                      [] { return false; }, [] { return false; },
                                      [](bool) { FAIL() << "Esc applies nothing"; },
                                      [](int) { FAIL() << "Esc applies nothing"; }, [](bool) { FAIL() << "no restart"; }});
    // Every setter and the restart fail the test when called, so this also proves Escape applies
    // nothing.
    dialog.Show();
    for (int i = 0; i < 3; ++i) dialog.HandleEvent(KeyEvent(dialog.Window(), SDLK_TAB));
    dialog.HandleEvent(KeyEvent(dialog.Window(), SDLK_SPACE));
    EXPECT_TRUE(dialog.GetChoice().CheckBox4.Checked());
    // One more Tab reaches Tennis, whose Space moves the theme check off Classic.
    dialog.HandleEvent(KeyEvent(dialog.Window(), SDLK_TAB));
    dialog.HandleEvent(KeyEvent(dialog.Window(), SDLK_SPACE));
    EXPECT_TRUE(dialog.GetChoice().CheckBox5.Checked());
    EXPECT_FALSE(dialog.GetChoice().CheckBox3.Checked());
    dialog.HandleEvent(KeyEvent(dialog.Window(), SDLK_ESCAPE));
    EXPECT_FALSE(dialog.Visible());
}

TEST_F(DialogTest, NewGameDialogShapedCentredAndAnswered) {
    std::vector<TController> stored;
    TForm2 dialog(Main, [&](TController c) { stored.push_back(c); });
    const std::vector<TRect> shape = ReadWindowShape(dialog.Window());
    // The shape is set before the dialog is ever shown and has the same bound as the traced
    // opt_mask.
    EXPECT_EQ(Tie(Extents(shape)), (TRectTuple{2, 6, 388, 234}));

    dialog.Show();
    ASSERT_TRUE(dialog.Visible());
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(dialog.Window(), &x, &y);
    // Centred on the main window: the 395 by 242 dialog sits at x 100 + 199 = 299 and y 100 + 140
    // = 240.
    EXPECT_EQ(x, 100 + (794 - 395) / 2);
    EXPECT_EQ(y, 100 + (522 - 242) / 2);

    Click(dialog, 150, 135);  // the "Human (local)" label
    Click(dialog, 330, 198);  // OK
    // Clicking a label checks its box like the box itself; OK at (330, 198) stores ctLocal and
    // hides the dialog.
    EXPECT_EQ(stored, (std::vector<TController>{ctLocal}));
    EXPECT_FALSE(dialog.Cancelled());
    EXPECT_FALSE(dialog.Visible());
}

TEST_F(DialogTest, NewGameCancelKeepsTheChoiceForNextTime) {
    std::vector<TController> stored;
    TForm2 dialog(Main, [&](TController c) { stored.push_back(c); });
    dialog.Show();
    Click(dialog, 114, 110);  // the network box
    Click(dialog, 50, 198);   // Cancel
    EXPECT_TRUE(dialog.Cancelled());
    EXPECT_TRUE(stored.empty());
    EXPECT_FALSE(dialog.Visible());
    // Cancel stored nothing, but the next showing still has the network box checked.
    dialog.Show();
    EXPECT_TRUE(dialog.GetChoice().CheckBox2.Checked());
}

TEST_F(DialogTest, OptionsDialogAppliesTheTheme) {
    std::vector<int> themes;
    TForm3 dialog(Main, TOptionsPorts{[] { return true; }, [](bool) {}, [] { return false; }, [] { return false; },
                                      [](bool) {}, [&](int theme) { themes.push_back(theme); },
                                      [](bool) { FAIL() << "no restart expected"; }});
    EXPECT_EQ(Tie(Extents(ReadWindowShape(dialog.Window()))), (TRectTuple{2, 6, 388, 234}));
    dialog.Show();
    Click(dialog, 190, 114);  // the "Tennis" label
    Click(dialog, 330, 198);  // OK
    // Only the theme setter records; the restart callback fails the test if OK asks for one.
    EXPECT_EQ(themes, (std::vector<int>{1}));
    EXPECT_FALSE(dialog.Visible());
}

TEST_F(DialogTest, FadesEndOpaqueInAndFaintOut) {
    TForm2 dialog(Main, [](TController) {});
    // Turned on for this test and off again at its end, so later tests run without it.
    LayeredWindows = true;
    float opacity = 0;
    FadeOutForm(dialog);  // hidden: nothing to fade
    SDL_GetWindowOpacity(dialog.Window(), &opacity);
    EXPECT_EQ(opacity, 1.0f);

    // Fading in shows the dialog and ends fully opaque.
    FadeInForm(dialog);
    EXPECT_TRUE(dialog.Visible());
    SDL_GetWindowOpacity(dialog.Window(), &opacity);
    EXPECT_EQ(opacity, 1.0f);

    FadeOutForm(dialog);
    EXPECT_TRUE(dialog.Visible());  // hiding is the caller's
    SDL_GetWindowOpacity(dialog.Window(), &opacity);
    // Fading out leaves the window shown at an opacity above 0 and below 0.5.
    EXPECT_GT(opacity, 0.0f);
    EXPECT_LT(opacity, 0.5f);
    LayeredWindows = false;
}

}  // namespace
