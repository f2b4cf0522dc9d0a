#pragma once

#include <SDL.h>

#include "platform/surface.h"

// Shows the main window's pictures: the skin around the playfield view and
// the playfield itself. With a hardware-accelerated renderer it draws through
// textures and presents with vsync; where drawing would fall to a software
// rasteriser (no GPU, a virtual X server) it writes into the window's own
// framebuffer instead and sends only the rectangles that changed, which costs
// a fraction of redrawing the whole window every frame.
class TWindowPresenter {
public:
    // Must run right after the window is made, before anything else touches it:
    // making a renderer may replace the window.
    explicit TWindowPresenter(SDL_Window* window);
    ~TWindowPresenter();
    TWindowPresenter(const TWindowPresenter&) = delete;
    TWindowPresenter& operator=(const TWindowPresenter&) = delete;

    bool Accelerated() const { return Renderer != nullptr; }

    // The picture around the view (null: plain dark grey) and the part of it
    // that changed since the last call (null: all of it).
    void SetSkin(const TPicture* skin, const SDL_Rect* changed = nullptr);
    // The playfield: the surface shown unscaled, centred on the view.
    void SetPlayfield(const TSurface& surface);
    void SetViewVisible(bool visible);
    // The window lost its contents (exposed): the next Present sends everything.
    void Invalidate() { WholeWindowDirty = true; }

    // Puts the changes on screen.
    void Present();

private:
    void PresentWithRenderer();
    void PresentToFramebuffer();
    void CopyToFramebuffer(SDL_Surface* target, const TPicture& from, const SDL_Rect& area, int fromX, int fromY);

    SDL_Window* Window;
    SDL_Renderer* Renderer = nullptr;
    SDL_Texture* SkinTexture = nullptr;
    SDL_Texture* PlayfieldTexture = nullptr;

    const TPicture* Skin = nullptr;
    const TSurface* Playfield = nullptr;
    bool ViewVisible = true;
    // What the framebuffer path still has to send.
    bool WholeWindowDirty = true;
    bool ViewDirty = false;
    SDL_Rect SkinDirty{0, 0, 0, 0};
};
