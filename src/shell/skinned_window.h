#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>

#include "platform/application.h"
#include "shell/hotspot_command.h"
#include "shell/hotspot_tracker.h"
#include "shell/skin_pictures.h"
#include "shell/window_drag.h"

// The main window's skin: its shape, its picture with the six hotspots that
// light, press and run their commands, and the drag by the skin. The main
// window draws SkinTexture() under the playfield view.
class TSkinnedWindow : public TEventTarget, private IHotspotView {
public:
    // repaintArea asks the main window to show that part of ShownPicture()
    // again (a hotspot changed its look, or the whole skin after loadskin).
    TSkinnedWindow(SDL_Window* window, TSkinCommands commands, std::function<void(const SDL_Rect& area)> repaintArea);
    ~TSkinnedWindow() override;
    TSkinnedWindow(const TSkinnedWindow&) = delete;
    TSkinnedWindow& operator=(const TSkinnedWindow&) = delete;

    // Decodes the three looks, fills the hotspot table, sizes the window to
    // the skin, makes it borderless, shapes it by "skin_mask" and starts the
    // leave poll. Throws std::runtime_error for a missing or broken picture.
    void loadskin();

    void HandleEvent(const SDL_Event& event) override;
    void Timer1Timer();

    int HoverIndex() const { return Tracker.HoverIndex(); }
    const TPicture* ShownPicture() const { return Pictures ? &Pictures->Shown() : nullptr; }

private:
    void RepaintHotspot(const THotspot& hotspot, TSkinLook look) override;
    void SetHandCursor(bool hand) override;
    void Image1MouseDown(const SDL_MouseButtonEvent& press);

    SDL_Window* Window;
    TSkinCommands Commands;
    std::function<void(const SDL_Rect& area)> RepaintArea;
    THotspotTracker Tracker;
    std::optional<TSkinPictures> Pictures;
    SDL_Cursor* HandCursor = nullptr;
    SDL_Cursor* ArrowCursor = nullptr;
    std::unique_ptr<TWindowDrag> Drag;
    int Timer1 = 0;
};
