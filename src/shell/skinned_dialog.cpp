/*
 * Builds a borderless dialog window shaped by "opt_mask" and faced by "opt_off", and draws labels,
 * check boxes and flat buttons on it with one SDL renderer. Controls is a vector in the order of
 * adding: ControlAt hit-tests it and Paint draws it. TabStops maps focus positions to indices of
 * check boxes in Controls. Pressed, Hovered and Focused are indices that steer what Paint draws,
 * and each mouse or key change ends in a Paint. HandleEvent lets the drag take an event first,
 * then passes on only the events for this window's id.
 */
#include "shell/skinned_dialog.h"

#include <stdexcept>
#include <utility>

#include "shell/dialog_font.h"
#include "shell/region.h"
#include "shell/resource_bitmap.h"
#include "shell/window_shape.h"

namespace {

// Dark red text, also used for check-box frames, ticks and the focus frame.
constexpr SDL_Color TextColour{64, 0, 0, 255};
constexpr int LabelPixels = 13;
constexpr int ButtonPixels = 15;
constexpr int CheckBoxSize = 13;

bool Contains(const SDL_Rect& r, int x, int y) {
    const SDL_Point point{x, y};
    return SDL_PointInRect(&point, &r) == SDL_TRUE;
}

template <typename T>
T* Required(T* made, const char* (*error)()) {
    // Turns a null result into an exception that carries the library's own error text.
    if (made == nullptr) throw std::runtime_error(error());
    return made;
}

}  // namespace

TSkinnedDialog::TSkinnedDialog(SDL_Window* mainWindow, const char* title, int width, int height)
    : MainWindow(mainWindow) {
    // OpenGL from the start and the renderer before anything else: SDL would
    // otherwise replace the X window when the renderer comes, and lose the shape.
    DialogWindow.reset(Required(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                                 height,
                                                 SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS |
                                                     SDL_WINDOW_SKIP_TASKBAR),
                                SDL_GetError));
    // Every later texture, font drawing and Paint goes through this renderer.
    Renderer.reset(Required(SDL_CreateRenderer(DialogWindow.get(), -1, 0), SDL_GetError));
    // Blending makes the buttons' 160-alpha frames mix with the wood beneath.
    SDL_SetRenderDrawBlendMode(Renderer.get(), SDL_BLENDMODE_BLEND);
    // Kept above the main window, as a dialog owned by it.
    if (MainWindow != nullptr) SDL_SetWindowModalFor(DialogWindow.get(), MainWindow);

    const TPicture mask = LoadResourceBitmap("opt_mask", false);
    // The mask is read as BMP, and its near-white pixels are cut away from the window's outline.
    ApplyWindowShape(DialogWindow.get(), BitmapToRegion(mask, MaskKeyColor, MaskTolerance));
    const TPicture face = LoadResourceBitmap("opt_off", true);
    Face.reset(Required(SDL_CreateTexture(Renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC,
                                          face.Width, face.Height),
                        SDL_GetError));
    // A pitch of Width * 4 reads the picture as four bytes per pixel, row after row.
    SDL_UpdateTexture(Face.get(), nullptr, face.Pixels.data(), face.Width * 4);

    // SDL_ttf is started only when no one has started it yet.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    LabelFont.reset(OpenHeavySans(LabelPixels));
    ButtonFont.reset(OpenHeavySans(ButtonPixels));
    HandCursor.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    ArrowCursor.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
    // A press starts a drag only where no control lies, labels included.
    Drag = std::make_unique<TWindowDrag>(DialogWindow.get(), [this](int x, int y) { return ControlAt(x, y) < 0; });
    // Registered last, so events reach the dialog only once it is fully built.
    TApplication::Instance().AddEventTarget(this);
}

TSkinnedDialog::~TSkinnedDialog() { TApplication::Instance().RemoveEventTarget(this); }

TTextureHandle TSkinnedDialog::RenderText(TTF_Font* font, const std::string& text) {
    SDL_Surface* surface = Required(TTF_RenderUTF8_Blended(font, text.c_str(), TextColour), TTF_GetError);
    // The surface is freed before the failure check, so it is released whether or not the texture
    // was made.
    TTextureHandle texture(SDL_CreateTextureFromSurface(Renderer.get(), surface));
    SDL_FreeSurface(surface);
    if (!texture) throw std::runtime_error(SDL_GetError());
    return texture;
}

void TSkinnedDialog::AddLabel(SDL_Rect rect, const std::string& text, bool centred, std::function<void()> onClick) {
    // A label draws top-aligned; centred only centres it across its rectangle, and onClick runs on
    // a click on it.
    Controls.push_back(
        {TKind::Label, rect, RenderText(LabelFont.get(), text), centred, nullptr, SDLK_UNKNOWN, std::move(onClick)});
}

void TSkinnedDialog::AddCheckBox(SDL_Point at, TCheckBox& box) {
    // The box is held by pointer, so it must outlive the dialog; a click toggles it.
    Controls.push_back({TKind::CheckBox, {at.x, at.y, CheckBoxSize, CheckBoxSize}, nullptr, false, &box,
                        SDLK_UNKNOWN, [&box] { box.Toggle(); }});
}

void TSkinnedDialog::AddButton(SDL_Rect rect, const std::string& text, SDL_Keycode shortcut,
                               std::function<void()> onClick) {
    // Button text is always centred both ways.
    Controls.push_back(
        {TKind::Button, rect, RenderText(ButtonFont.get(), text), true, nullptr, shortcut, std::move(onClick)});
}

// Tab order follows the boxes argument, not the order of adding. A box that was never added gets
// no stop.
void TSkinnedDialog::SetTabOrder(const std::vector<const TCheckBox*>& boxes) {
    TabStops.clear();
    for (const TCheckBox* box : boxes) {
        for (std::size_t i = 0; i < Controls.size(); ++i) {
            if (Controls[i].Box == box) TabStops.push_back(static_cast<int>(i));
        }
    }
    // The first box has the focus at the first showing; later showings keep
    // the focus where the player left it.
    Focused = TabStops.empty() ? -1 : 0;
}

// The first control in order of adding wins where rectangles overlap. SDL_PointInRect leaves out
// the right and bottom edges.
int TSkinnedDialog::ControlAt(int x, int y) const {
    for (std::size_t i = 0; i < Controls.size(); ++i) {
        if (Contains(Controls[i].Rect, x, y)) return static_cast<int>(i);
    }
    return -1;
}

void TSkinnedDialog::Show() {
    int mainLeft = 0;
    int mainTop = 0;
    int mainWidth = 0;
    int mainHeight = 0;
    int width = 0;
    int height = 0;
    SDL_GetWindowPosition(MainWindow, &mainLeft, &mainTop);
    SDL_GetWindowSize(MainWindow, &mainWidth, &mainHeight);
    SDL_GetWindowSize(DialogWindow.get(), &width, &height);
    // Centred over the main window: left 100, width 800 and a 300-wide dialog give x = 100 + 250 =
    // 350.
    SDL_SetWindowPosition(DialogWindow.get(), mainLeft + (mainWidth - width) / 2, mainTop + (mainHeight - height) / 2);
    // Clears press and hover left over from an earlier showing.
    Pressed = -1;
    Hovered = -1;
    // FormShow runs while the window is still hidden, so changes it makes appear in the first
    // Paint.
    FormShow();
    SDL_ShowWindow(DialogWindow.get());
    SDL_RaiseWindow(DialogWindow.get());
    Paint();
}

bool TSkinnedDialog::Visible() const { return (SDL_GetWindowFlags(DialogWindow.get()) & SDL_WINDOW_SHOWN) != 0; }

void TSkinnedDialog::Close() {
    // The fade runs while the window is still shown, and only then is the window hidden.
    FadeOutForm(*this);
    SDL_HideWindow(DialogWindow.get());
    Pressed = -1;
    Hovered = -1;
}

void TSkinnedDialog::DrawText(const TControl& control) {
    int w = 0;
    int h = 0;
    SDL_QueryTexture(control.Text.get(), nullptr, nullptr, &w, &h);
    // With a 100-wide rectangle and 60-wide text, centred text starts 20 pixels in. Only buttons
    // are also centred vertically.
    const int x = control.Centred ? control.Rect.x + (control.Rect.w - w) / 2 : control.Rect.x;
    const int y = control.Kind == TKind::Button ? control.Rect.y + (control.Rect.h - h) / 2 : control.Rect.y;
    const SDL_Rect target{x, y, w, h};
    SDL_RenderCopy(Renderer.get(), control.Text.get(), nullptr, &target);
}

void TSkinnedDialog::DrawCheckBox(const TControl& control) {
    SDL_Renderer* r = Renderer.get();
    const SDL_Rect& box = control.Rect;
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    SDL_RenderFillRect(r, &box);
    SDL_SetRenderDrawColor(r, TextColour.r, TextColour.g, TextColour.b, 255);
    SDL_RenderDrawRect(r, &box);
    if (!control.Box->Checked()) return;
    // A tick two pixels thick: down from the left, then up to the right.
    for (int t = 0; t < 2; ++t) {
        // In a 13-pixel box the tick runs from (3,5) down to (5,7), then up to (9,3); the second
        // pass is one pixel lower.
        SDL_RenderDrawLine(r, box.x + 3, box.y + 5 + t, box.x + 5, box.y + 7 + t);
        SDL_RenderDrawLine(r, box.x + 5, box.y + 7 + t, box.x + 9, box.y + 3 + t);
    }
}

void TSkinnedDialog::DrawFocus(const SDL_Rect& box) {
    // A dotted frame two pixels outside the box.
    const SDL_Rect f{box.x - 2, box.y - 2, box.w + 4, box.h + 4};
    SDL_Renderer* r = Renderer.get();
    SDL_SetRenderDrawColor(r, TextColour.r, TextColour.g, TextColour.b, 255);
    // Every second pixel: the frame of a 13-pixel box is 17 wide, so dots fall at 0, 2, ... 16.
    for (int i = 0; i < f.w; i += 2) {
        SDL_RenderDrawPoint(r, f.x + i, f.y);
        SDL_RenderDrawPoint(r, f.x + i, f.y + f.h - 1);
    }
    for (int i = 0; i < f.h; i += 2) {
        SDL_RenderDrawPoint(r, f.x, f.y + i);
        SDL_RenderDrawPoint(r, f.x + f.w - 1, f.y + i);
    }
}

void TSkinnedDialog::DrawButton(int index) {
    const TControl& control = Controls[static_cast<std::size_t>(index)];
    // Flat: only the pointer over it raises a frame, and a press sinks it.
    if (index == Hovered || index == Pressed) {
        // The button is sunk only while it is pressed and the pointer is over it. A press dragged
        // off it shows the raised frame again.
        const bool sunk = index == Pressed && index == Hovered;
        const SDL_Rect& b = control.Rect;
        SDL_Renderer* r = Renderer.get();
        // Light top and left edges with dark bottom and right edges raise the button; sinking
        // swaps the two shades.
        const Uint8 light = sunk ? 64 : 255;
        const Uint8 dark = sunk ? 255 : 64;
        SDL_SetRenderDrawColor(r, light, light, light, 160);
        SDL_RenderDrawLine(r, b.x, b.y, b.x + b.w - 1, b.y);
        SDL_RenderDrawLine(r, b.x, b.y, b.x, b.y + b.h - 1);
        SDL_SetRenderDrawColor(r, dark, dark, dark, 160);
        SDL_RenderDrawLine(r, b.x + b.w - 1, b.y, b.x + b.w - 1, b.y + b.h - 1);
        SDL_RenderDrawLine(r, b.x, b.y + b.h - 1, b.x + b.w - 1, b.y + b.h - 1);
    }
    DrawText(control);
}

void TSkinnedDialog::Paint() {
    int faceWidth = 0;
    int faceHeight = 0;
    SDL_QueryTexture(Face.get(), nullptr, nullptr, &faceWidth, &faceHeight);
    // The face keeps its natural size from the top-left corner; the window clips it.
    const SDL_Rect face{0, 0, faceWidth, faceHeight};
    // The face is drawn first, so every control lies over it.
    SDL_RenderCopy(Renderer.get(), Face.get(), nullptr, &face);
    for (std::size_t i = 0; i < Controls.size(); ++i) {
        switch (Controls[i].Kind) {
            case TKind::Label: DrawText(Controls[i]); break;
            case TKind::CheckBox: DrawCheckBox(Controls[i]); break;
            case TKind::Button: DrawButton(static_cast<int>(i)); break;
        }
    }
    // The focus frame comes last, so it sits on top of every control.
    if (const TControl* focused = FocusedControl()) DrawFocus(focused->Rect);
    SDL_RenderPresent(Renderer.get());
}

void TSkinnedDialog::MouseDown(const SDL_MouseButtonEvent& press) {
    const int hit = ControlAt(press.x, press.y);
    if (hit < 0) {
        // Any mouse button on the bare face starts the drag; on a control only the left button
        // counts.
        Drag->Begin(press);
        return;
    }
    if (press.button != SDL_BUTTON_LEFT) return;
    Pressed = hit;
    // A box takes the focus when pressed, as in any toolkit.
    for (std::size_t stop = 0; stop < TabStops.size(); ++stop) {
        if (TabStops[stop] == hit) Focused = static_cast<int>(stop);
    }
    Paint();
}

void TSkinnedDialog::MouseUp(const SDL_MouseButtonEvent& release) {
    if (release.button != SDL_BUTTON_LEFT || Pressed < 0) return;
    const int pressed = Pressed;
    // Pressed is cleared before OnClick, which may close the dialog.
    Pressed = -1;
    // A click is a release over the control the press began on.
    if (ControlAt(release.x, release.y) == pressed) Controls[static_cast<std::size_t>(pressed)].OnClick();
    // A click may have closed the dialog, and a hidden dialog is not painted.
    if (Visible()) Paint();
}

void TSkinnedDialog::MouseMove(int x, int y) {
    const int hit = ControlAt(x, y);
    // Only buttons count as hovered; labels and boxes keep the arrow and no hover.
    const bool onButton = hit >= 0 && Controls[static_cast<std::size_t>(hit)].Kind == TKind::Button;
    SDL_SetCursor(onButton ? HandCursor.get() : ArrowCursor.get());
    const int hovered = onButton ? hit : -1;
    // Paint runs only when the hovered button changes, not on every motion.
    if (hovered == Hovered) return;
    Hovered = hovered;
    Paint();
}

const TSkinnedDialog::TControl* TSkinnedDialog::FocusedControl() const {
    if (Focused < 0) return nullptr;
    return &Controls[static_cast<std::size_t>(TabStops[static_cast<std::size_t>(Focused)])];
}

void TSkinnedDialog::MoveFocus(int step) {
    if (TabStops.empty()) return;
    const int count = static_cast<int>(TabStops.size());
    // The count is added first so a backward step wraps: 3 stops, position 0, step -1 give (0 - 1
    // + 3) % 3 = 2.
    Focused = (Focused + step + count) % count;
    Paint();
}

void TSkinnedDialog::KeyDown(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    // Tab is handled before the repeat check, so a held Tab keeps moving the focus.
    if (code == SDLK_TAB) {
        MoveFocus((key.keysym.mod & KMOD_SHIFT) != 0 ? -1 : 1);
        return;
    }
    if (key.repeat != 0) return;
    const TControl* focused = FocusedControl();
    // The focused control is always a check box, so Space toggles it.
    if (code == SDLK_SPACE && focused != nullptr) {
        focused->OnClick();
        Paint();
        return;
    }
    // Keypad Enter is mapped to Return, so both keys match a button whose shortcut is SDLK_RETURN.
    const SDL_Keycode wanted = code == SDLK_KP_ENTER ? SDLK_RETURN : code;
    // The first button with a matching shortcut answers, and the search ends there.
    for (const TControl& control : Controls) {
        if (control.Kind != TKind::Button || control.Shortcut != wanted) continue;
        control.OnClick();
        if (Visible()) Paint();
        return;
    }
}

void TSkinnedDialog::HandleEvent(const SDL_Event& event) {
    // While the dialog is being dragged, the drag takes the event and no control sees it.
    if (Drag->HandleEvent(event)) return;
    // The id checks drop events meant for other windows, such as the main window.
    const Uint32 id = SDL_GetWindowID(DialogWindow.get());
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.windowID == id) MouseDown(event.button);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.windowID == id) MouseUp(event.button);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.windowID == id) MouseMove(event.motion.x, event.motion.y);
            break;
        case SDL_KEYDOWN:
            if (event.key.windowID == id) KeyDown(event.key);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.windowID != id) break;
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) Paint();
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) Close();
            break;
        default:
            break;
    }
}
