/*
 * Shows a modal SDL window where the user sets up a network session, either by creating one or by
 * joining one, picked from the found sessions or typed by address. Execute opens the window and
 * then loops: it processes application events, and HandleEvent turns keys, text and clicks into
 * form edits and a pending Action. It then polls the session, and OK goes to Confirm, which either
 * creates the session or begins a join that FollowJoin watches. FollowBrowser keeps a session
 * browser on the typed port while in join mode, and Render repaints only after something has set
 * NeedsPaint. Render and HandleClick both rebuild TLayout from the form's mode, so what is drawn
 * and what is hit stay the same.
 */
#include "net/connection_wizard.h"

#include <stdexcept>
#include <string>

#include "platform/picture_codecs.h"
#include "platform/resources.h"

namespace {

constexpr SDL_Color Cream{255, 240, 208, 255};
constexpr SDL_Color Shadow{40, 22, 10, 255};
constexpr SDL_Color Gold{255, 200, 64, 255};
constexpr SDL_Color ErrorRed{255, 150, 120, 255};
constexpr SDL_Color Wood{107, 66, 38, 255};
constexpr SDL_Color DarkWood{59, 36, 20, 255};
constexpr SDL_Color Rim{150, 100, 60, 255};

// A patch of the dialogs' face that is plain wood, clear of its carved panels.
constexpr SDL_Rect PlainWood{20, 56, 350, 118};

constexpr int FontPixels = 13;
constexpr int LabelX = 20;
constexpr int ControlX = 160;
constexpr int ControlWidth = 340;
constexpr int RowHeight = 24;
// The session list box is this many rows tall, and Render draws at most this many found sessions.
constexpr int ListRows = 4;
// Each pass of the wizard loop sleeps this long, so waiting does not spin the processor.
constexpr int WaitMs = 10;

// The window that an event the wizard answers is meant for, or 0.
Uint32 EventWindowID(const SDL_Event& event) {
    // Other event types give 0, and HandleEvent drops them.
    switch (event.type) {
        case SDL_KEYDOWN: return event.key.windowID;
        case SDL_TEXTINPUT: return event.text.windowID;
        case SDL_MOUSEBUTTONDOWN: return event.button.windowID;
        case SDL_WINDOWEVENT: return event.window.windowID;
        default: return 0;
    }
}

void SetColour(SDL_Renderer* renderer, SDL_Color c) { SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a); }

// Right and bottom edges are outside: with x 160 and width 340, x 499 hits and x 500 misses.
bool Inside(const SDL_Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    // {"a", "b"} gives "a, b"; an empty list gives an empty string, which DrawText skips.
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

// Where every control stands; the rows below the port depend on the mode.
struct TConnectionWizard::TLayout {
    // The session name field and the session list share y 128, and each mode draws only one of
    // them. In join mode the 96-pixel list puts PlayersY at 230, Address at 254 and PlayerName at
    // 288. In new-session mode PlayerName sits at 162.
    explicit TLayout(TWizardMode mode) {
        const bool join = mode == TWizardMode::JoinSession;
        SessionName = {ControlX, 128, ControlWidth, RowHeight};
        Sessions = {ControlX, 128, ControlWidth, RowHeight * ListRows};
        PlayersY = Sessions.y + Sessions.h + 6;
        Address = {ControlX, PlayersY + 24, ControlWidth, RowHeight};
        PlayerName = {ControlX, join ? Address.y + 34 : 162, ControlWidth, RowHeight};
    }
    SDL_Rect Transport{ControlX, 26, ControlWidth, RowHeight};
    SDL_Rect NewHalf{ControlX, 60, ControlWidth / 2 - 4, RowHeight};
    SDL_Rect JoinHalf{ControlX + ControlWidth / 2 + 4, 60, ControlWidth / 2 - 4, RowHeight};
    SDL_Rect Port{ControlX, 94, 80, RowHeight};
    SDL_Rect SessionName, Sessions, Address, PlayerName;
    int PlayersY;
    // Both buttons are right-aligned to the controls: Cancel spans 406 to 500 and OK spans 300 to
    // 394, with a 12-pixel gap between them.
    SDL_Rect Ok{ControlX + ControlWidth - 200, Height - 48, 94, 30};
    SDL_Rect Cancel{ControlX + ControlWidth - 94, Height - 48, 94, 30};
    // The message line sits 36 pixels above the buttons.
    int MessageY = Height - 84;
};

TConnectionWizard::TConnectionWizard(TApplication& application) : Application(application) {}

TConnectionWizard::~TConnectionWizard() { Close(); }

bool TConnectionWizard::Execute(TDXPlay& session) {
    Open();
    // Each run starts with no pending action, no join and no message left from a previous run.
    Action = TWizardAction::None;
    Joining = false;
    WizardForm.Message.clear();
    bool entered = false;
    while (!Application.IsTerminated()) {
        Application.ProcessMessages();
        session.Poll();
        // Cancel also closes the session, even one half-joined.
        if (Action == TWizardAction::Cancel) {
            session.CloseSession();
            break;
        }
        // OK is ignored while a join is under way.
        if (Action == TWizardAction::Ok && !Joining) Confirm(session);
        // Cleared every pass, so a click or key acts once.
        Action = TWizardAction::None;
        if (Joining) FollowJoin(session);
        // A created session, or a join that FollowJoin has seen finish, ends the wizard once the
        // session reports open.
        if (session.IsOpen() && !Joining) {
            entered = true;
            break;
        }
        FollowBrowser();
        // Repaints only when an event, the browser or a join change marked the window dirty.
        if (NeedsPaint) Render();
        SDL_Delay(WaitMs);
    }
    // Close returns at once when Window is null, so the destructor's later call does nothing.
    Close();
    return entered;
}

void TConnectionWizard::Open() {
    // TTF is initialised only if no one has done so yet.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    Window = SDL_CreateWindow(Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, Height, SDL_WINDOW_OPENGL);
    if (!Window) throw std::runtime_error(std::string("Cannot open the connection wizard: ") + SDL_GetError());
    Renderer = SDL_CreateRenderer(Window, -1, 0);
    Font = TTF_OpenFont(FontPath, FontPixels);
    if (!Renderer || !Font) {
        // Window is set, so Close runs and releases whichever of the renderer and font were
        // created.
        Close();
        throw std::runtime_error(std::string("Cannot draw the connection wizard: ") + SDL_GetError());
    }
    // The dialogs' wooden face, when the program carries it.
    if (HasResource("opt_off")) {
        const TPicture face = DecodeJpeg(GetResourceData("opt_off"));
        // RGB888 uses 4 bytes per pixel, hence a pitch of width times 4. If creation fails, Face
        // stays null and DrawFace falls back to the plain wood colour.
        Face = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, face.Width, face.Height);
        if (Face) SDL_UpdateTexture(Face, nullptr, face.Pixels.data(), face.Width * 4);
    }
    Application.AddEventTarget(this);
    // Text input stays on while the wizard is open and is stopped in Close.
    SDL_StartTextInput();
    NeedsPaint = true;
}

void TConnectionWizard::Close() {
    if (!Window) return;
    SDL_StopTextInput();
    Application.RemoveEventTarget(this);
    Browser.reset();
    if (Face) SDL_DestroyTexture(Face);
    if (Font) TTF_CloseFont(Font);
    if (Renderer) SDL_DestroyRenderer(Renderer);
    SDL_DestroyWindow(Window);
    // Nulling every handle makes a second Close stop at the Window check.
    Face = nullptr;
    Font = nullptr;
    Renderer = nullptr;
    Window = nullptr;
}

void TConnectionWizard::Confirm(TDXPlay& session) {
    // The form's choice is an error message, a create request or a join request.
    const auto choice = WizardForm.Choice();
    if (const auto* error = std::get_if<std::string>(&choice)) {
        WizardForm.Message = *error;
    } else if (const auto* create = std::get_if<TCreateChoice>(&choice)) {
        try {
            session.CreateSession(create->SessionName, create->PlayerName, create->Port);
        } catch (const TSessionError& failure) {
            // A failed create only shows its error; the dialog stays open for another try.
            WizardForm.Message = failure.what();
        }
    } else {
        const TJoinChoice& join = std::get<TJoinChoice>(choice);
        WizardForm.Message = "Connecting to " + join.Address + ":" + std::to_string(join.Port) + "...";
        // Drawn at once, so the connecting message is on screen before the join begins.
        Render();
        session.BeginJoin(join.Address, join.Port, join.PlayerName);
        // From now on text, clicks and every key but Esc are ignored, and OK is not acted on.
        Joining = true;
    }
}

void TConnectionWizard::FollowJoin(TDXPlay& session) {
    // While the join is still connecting, nothing changes.
    if (session.JoinState() == TDXPlay::TJoinState::Connecting) return;
    Joining = false;
    NeedsPaint = true;
    // On failure the error is shown and the form is usable again; on success Execute sees the
    // session open and ends.
    if (session.JoinState() == TDXPlay::TJoinState::Failed) WizardForm.Message = session.JoinError();
}

void TConnectionWizard::FollowBrowser() {
    // The port text is parsed with a placeholder host so that only its port part counts; text that
    // does not parse drops the browser.
    const auto port = ParseHostAddress("x:" + WizardForm.Port.Text(), 0);
    if (WizardForm.Mode != TWizardMode::JoinSession || !port) {
        Browser.reset();
        return;
    }
    // The browser is rebuilt whenever the typed port changes, on the broadcast addresses for that
    // port.
    if (!Browser || BrowserPort != port->second) {
        BrowserPort = port->second;
        Browser = std::make_unique<TSessionBrowser>(InterfaceBroadcastAddresses(BrowserPort));
    }
    Browser->Poll();
    // The form is updated, and the window repainted, only when the found list changed.
    if (Browser->Sessions() == WizardForm.Sessions()) return;
    WizardForm.SetSessions(Browser->Sessions());
    NeedsPaint = true;
}

void TConnectionWizard::HandleEvent(const SDL_Event& event) {
    // Events for other windows are dropped; any accepted event marks the window for repainting.
    if (!Window || EventWindowID(event) != SDL_GetWindowID(Window)) return;
    NeedsPaint = true;
    switch (event.type) {
        case SDL_KEYDOWN:
            HandleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            if (!Joining) WizardForm.TextInput(event.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && !Joining) HandleClick(event.button.x, event.button.y);
            break;
        case SDL_WINDOWEVENT:
            // Closing the window counts as Cancel.
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) Action = TWizardAction::Cancel;
            break;
        default:
            break;
    }
}

void TConnectionWizard::HandleKey(const SDL_KeyboardEvent& key) {
    std::optional<TWizardKey> mapped;
    switch (key.keysym.sym) {
        case SDLK_TAB: mapped = (key.keysym.mod & KMOD_SHIFT) ? TWizardKey::ShiftTab : TWizardKey::Tab; break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: mapped = TWizardKey::Enter; break;
        case SDLK_ESCAPE: mapped = TWizardKey::Escape; break;
        case SDLK_SPACE: mapped = TWizardKey::Space; break;
        case SDLK_BACKSPACE: mapped = TWizardKey::Backspace; break;
        case SDLK_LEFT: mapped = TWizardKey::Left; break;
        case SDLK_RIGHT: mapped = TWizardKey::Right; break;
        case SDLK_UP: mapped = TWizardKey::Up; break;
        case SDLK_DOWN: mapped = TWizardKey::Down; break;
        default: break;
    }
    // While a join is under way only Esc is heard: it gives up.
    if (!mapped || (Joining && *mapped != TWizardKey::Escape)) return;
    const TWizardAction action = WizardForm.KeyDown(*mapped);
    // Only a real action overwrites Action, so a key that does nothing cannot clear a pending
    // click.
    if (action != TWizardAction::None) Action = action;
}

void TConnectionWizard::HandleClick(int x, int y) {
    // Built from the current mode, so the hit areas are the rectangles Render drew.
    const TLayout layout(WizardForm.Mode);
    const bool join = WizardForm.Mode == TWizardMode::JoinSession;
    if (Inside(layout.Transport, x, y)) WizardForm.Click(TWizardControl::Transport);
    if (Inside(layout.NewHalf, x, y)) WizardForm.ChooseMode(TWizardMode::NewSession);
    if (Inside(layout.JoinHalf, x, y)) WizardForm.ChooseMode(TWizardMode::JoinSession);
    if (Inside(layout.Port, x, y)) WizardForm.Click(TWizardControl::Port);
    if (!join && Inside(layout.SessionName, x, y)) WizardForm.Click(TWizardControl::SessionName);
    if (join && Inside(layout.Sessions, x, y)) {
        WizardForm.Click(TWizardControl::Sessions);
        // The row comes from the click's height in the list: a click 30 pixels below its top gives
        // 30 / 24 = 1, the second row.
        WizardForm.SelectSession((y - layout.Sessions.y) / RowHeight);
    }
    if (join && Inside(layout.Address, x, y)) WizardForm.Click(TWizardControl::Address);
    if (Inside(layout.PlayerName, x, y)) WizardForm.Click(TWizardControl::PlayerName);
    // OK and Cancel only record the action; Execute acts on it in its next pass.
    if (Inside(layout.Ok, x, y)) Action = TWizardAction::Ok;
    if (Inside(layout.Cancel, x, y)) Action = TWizardAction::Cancel;
}

void TConnectionWizard::DrawFace() {
    SetColour(Renderer, Wood);
    SDL_RenderClear(Renderer);
    if (Face) {
        // Tiles mirrored in turn, so the grain runs on across the joins.
        for (int row = 0; row * PlainWood.h < Height; ++row) {
            for (int column = 0; column * PlainWood.w < Width; ++column) {
                const SDL_Rect target{column * PlainWood.w, row * PlainWood.h, PlainWood.w, PlainWood.h};
                const int flip = (column % 2 != 0 ? SDL_FLIP_HORIZONTAL : 0) | (row % 2 != 0 ? SDL_FLIP_VERTICAL : 0);
                SDL_RenderCopyEx(Renderer, Face, &PlainWood, &target, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
            }
        }
    }
    // A carved rim along the edge: a dark groove with a lit lip inside it.
    const SDL_Rect groove{6, 6, Width - 12, Height - 12};
    const SDL_Rect lip{7, 7, Width - 14, Height - 14};
    // Blending lets the rim's alpha of 160 and 110 show the wood through it. It is turned off
    // again afterwards so later fills draw opaque.
    SDL_SetRenderDrawBlendMode(Renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(Renderer, DarkWood.r, DarkWood.g, DarkWood.b, 160);
    SDL_RenderDrawRect(Renderer, &groove);
    SDL_SetRenderDrawColor(Renderer, 255, 236, 200, 110);
    SDL_RenderDrawRect(Renderer, &lip);
    SDL_SetRenderDrawBlendMode(Renderer, SDL_BLENDMODE_NONE);
}

void TConnectionWizard::DrawText(const std::string& text, int x, int y, SDL_Color colour) {
    if (text.empty()) return;
    // The shadow is drawn first, one pixel down and right, then the text in its colour on top.
    for (const auto& [dx, c] : {std::pair{1, Shadow}, std::pair{0, colour}}) {
        SDL_Surface* surface = TTF_RenderUTF8_Blended(Font, text.c_str(), c);
        // If either pass fails to render, the rest of the text is not drawn.
        if (!surface) return;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(Renderer, surface);
        const SDL_Rect target{x + dx, y + dx, surface->w, surface->h};
        SDL_FreeSurface(surface);
        if (!texture) return;
        SDL_RenderCopy(Renderer, texture, nullptr, &target);
        SDL_DestroyTexture(texture);
    }
}

void TConnectionWizard::DrawBox(const SDL_Rect& box, bool focused) {
    SetColour(Renderer, DarkWood);
    SDL_RenderFillRect(Renderer, &box);
    SetColour(Renderer, focused ? Gold : Rim);
    SDL_RenderDrawRect(Renderer, &box);
}

void TConnectionWizard::DrawField(const SDL_Rect& box, TWizardControl control) {
    const TTextField& field = *WizardForm.Field(control);
    const bool focused = WizardForm.Focus == control;
    DrawBox(box, focused);
    int caretX = 0;
    // The caret's pixel offset is the rendered width of the text before it.
    TTF_SizeUTF8(Font, field.Text().substr(0, field.Caret()).c_str(), &caretX, nullptr);
    // Long texts scroll so the caret stays in view.
    const int scroll = std::max(0, caretX - (box.w - 12));
    const SDL_Rect inner{box.x + 2, box.y + 2, box.w - 4, box.h - 4};
    // Clipping keeps scrolled text off the box's frame; the clip is lifted below.
    SDL_RenderSetClipRect(Renderer, &inner);
    DrawText(field.Text(), box.x + 5 - scroll, box.y + 4, Cream);
    if (focused) {
        SetColour(Renderer, Gold);
        const int x = box.x + 5 - scroll + caretX;
        SDL_RenderDrawLine(Renderer, x, box.y + 4, x, box.y + box.h - 5);
    }
    SDL_RenderSetClipRect(Renderer, nullptr);
}

void TConnectionWizard::DrawButton(const SDL_Rect& box, const char* label, TWizardControl control) {
    DrawBox(box, WizardForm.Focus == control);
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(Font, label, &w, &h);
    // Centres the label in its button using its measured size.
    DrawText(label, box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, Cream);
}

void TConnectionWizard::Render() {
    if (!Renderer) return;
    // Cleared first; Confirm also calls Render directly to show its message at once.
    NeedsPaint = false;
    const TLayout layout(WizardForm.Mode);
    const bool join = WizardForm.Mode == TWizardMode::JoinSession;
    DrawFace();

    DrawText("Connection:", LabelX, layout.Transport.y + 4, Cream);
    DrawBox(layout.Transport, WizardForm.Focus == TWizardControl::Transport);
    DrawText(TWizardForm::Transport, layout.Transport.x + 5, layout.Transport.y + 4, Gold);

    DrawText("Session:", LabelX, layout.NewHalf.y + 4, Cream);
    const bool modeFocused = WizardForm.Focus == TWizardControl::Mode;
    // A focused mode control outlines only the half that is currently chosen.
    DrawBox(layout.NewHalf, modeFocused && !join);
    DrawBox(layout.JoinHalf, modeFocused && join);
    DrawText("New session", layout.NewHalf.x + 8, layout.NewHalf.y + 4, join ? Rim : Gold);
    DrawText("Join a session", layout.JoinHalf.x + 8, layout.JoinHalf.y + 4, join ? Gold : Rim);

    DrawText("UDP port:", LabelX, layout.Port.y + 4, Cream);
    DrawField(layout.Port, TWizardControl::Port);

    if (join) {
        DrawText("Sessions found:", LabelX, layout.Sessions.y + 4, Cream);
        DrawBox(layout.Sessions, WizardForm.Focus == TWizardControl::Sessions);
        const auto& sessions = WizardForm.Sessions();
        // At most ListRows found sessions are drawn, however many the browser reports.
        for (int i = 0; i < static_cast<int>(sessions.size()) && i < ListRows; ++i) {
            const SDL_Rect row{layout.Sessions.x + 1, layout.Sessions.y + 1 + i * RowHeight, layout.Sessions.w - 2,
                               RowHeight - 2};
            if (i == WizardForm.SelectedSession()) {
                SetColour(Renderer, Rim);
                SDL_RenderFillRect(Renderer, &row);
            }
            const TFoundSession& s = sessions[static_cast<std::size_t>(i)];
            DrawText(s.SessionName + "  (" + s.Address + ")", row.x + 4, row.y + 3, Cream);
        }
        if (sessions.empty()) DrawText("Looking for sessions...", layout.Sessions.x + 5, layout.Sessions.y + 4, Rim);
        DrawText("Players:", LabelX, layout.PlayersY + 2, Cream);
        // The players of the highlighted session are listed after "Players:".
        if (WizardForm.SelectedSession() >= 0) {
            const auto& players = sessions[static_cast<std::size_t>(WizardForm.SelectedSession())].PlayerNames;
            DrawText(Joined(players), ControlX + 5, layout.PlayersY + 2, Gold);
        }
        DrawText("Or address:", LabelX, layout.Address.y + 4, Cream);
        DrawField(layout.Address, TWizardControl::Address);
    } else {
        DrawText("Session name:", LabelX, layout.SessionName.y + 4, Cream);
        DrawField(layout.SessionName, TWizardControl::SessionName);
    }
    DrawText("Player name:", LabelX, layout.PlayerName.y + 4, Cream);
    DrawField(layout.PlayerName, TWizardControl::PlayerName);

    // The message is cream while a join is in progress and red otherwise, as it then carries an
    // error.
    DrawText(WizardForm.Message, LabelX, layout.MessageY, Joining ? Cream : ErrorRed);
    DrawButton(layout.Ok, "OK", TWizardControl::Ok);
    DrawButton(layout.Cancel, "Cancel", TWizardControl::Cancel);
    SDL_RenderPresent(Renderer);
}
