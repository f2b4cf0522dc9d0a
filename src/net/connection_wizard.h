#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <optional>

#include "net/dxplay.h"
#include "net/session_browser.h"
#include "net/wizard_form.h"
#include "platform/application.h"

// The connection wizard: a modal window of its own in which the player picks
// the transport, creates a session or joins one (from the sessions found on
// the local network, or by address), and names the player. Errors stay
// inside the window. Works from the keyboard alone: Tab and Shift+Tab move
// between controls, Enter is OK, Esc is Cancel.
class TConnectionWizard : public IConnectionWizard, public TEventTarget {
public:
    static constexpr const char* Title = "Zelto for Marvix 6 - Network Game";
    static constexpr const char* FontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr int Width = 520;
    static constexpr int Height = 400;

    explicit TConnectionWizard(TApplication& application);
    ~TConnectionWizard() override;

    bool Execute(TDXPlay& session) override;
    void HandleEvent(const SDL_Event& event) override;

    const TWizardForm& Form() const { return WizardForm; }

private:
    struct TLayout;
    void Open();
    void Close();
    void Confirm(TDXPlay& session);
    void FollowJoin(TDXPlay& session);
    void FollowBrowser();
    void HandleKey(const SDL_KeyboardEvent& key);
    void HandleClick(int x, int y);
    void Render();
    void DrawFace();
    void DrawText(const std::string& text, int x, int y, SDL_Color colour);
    void DrawField(const SDL_Rect& box, TWizardControl control);
    void DrawBox(const SDL_Rect& box, bool focused);
    void DrawButton(const SDL_Rect& box, const char* label, TWizardControl control);

    TApplication& Application;
    TWizardForm WizardForm;
    SDL_Window* Window = nullptr;
    SDL_Renderer* Renderer = nullptr;
    SDL_Texture* Face = nullptr;
    TTF_Font* Font = nullptr;
    std::unique_ptr<TSessionBrowser> Browser;
    std::uint16_t BrowserPort = 0;
    TWizardAction Action = TWizardAction::None;
    bool Joining = false;
    // The window is drawn again only when what it shows may have changed:
    // redrawing every pass of the 10 ms loop kept a core a fifth busy.
    bool NeedsPaint = true;
};
