/*
 * Puts the skin and the 700 x 350 playfield on the main window by one of two paths chosen once in
 * the constructor. With a GPU renderer, pictures are uploaded to textures and the whole window is
 * redrawn on each Present. Otherwise the Set calls only record what changed, and Present copies
 * those parts into the window's framebuffer and sends just their rectangles. Skin and playfield
 * are held as pointers that the framebuffer path reads at Present time, so they must stay alive
 * while set.
 */
#include "platform/window_presenter.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The view is the playfield texture less the hidden margins, 700 - 2 x 5 = 690 by 350 - 2 x 6 =
// 338, so it is copied unscaled.
constexpr SDL_Rect ViewRect{81, 106, 690, 338};
constexpr int SurfaceShownLeft = 5;  // the view hides 5 columns and 6 rows at each edge
constexpr int SurfaceShownTop = 6;
constexpr SDL_Color FrameGrey{48, 48, 48, 255};

// True when the renderer draws with a real GPU, not a software rasteriser.
bool HardwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // A renderer without the accelerated flag counts as software; a non-OpenGL one with the flag
    // is taken at its word.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED)) return false;
    const std::string name = info.name;
    if (name.rfind("opengl", 0) != 0) return true;
    using TGetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<TGetString>(SDL_GL_GetProcAddress("glGetString"));
    // Without glGetString the driver cannot be checked, so the renderer is treated as software.
    if (getString == nullptr) return false;
    // The GL_RENDERER query gives the driver's name; the names checked below mark software
    // rasterisers.
    constexpr unsigned int GlRenderer = 0x1F01;
    const unsigned char* text = getString(GlRenderer);
    if (text == nullptr) return false;
    const std::string gl = reinterpret_cast<const char*>(text);
    for (const char* software : {"llvmpipe", "softpipe", "Software", "swrast"}) {
        if (gl.find(software) != std::string::npos) return false;
    }
    return true;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    // A rectangle with no area stands for nothing, so the other one is returned unchanged.
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    SDL_Rect r;
    SDL_UnionRect(&a, &b, &r);
    return r;
}

// Without a GPU render node, any renderer would rasterise in software: no
// need to spend the time of starting one to find that out.
bool MachineHasGpu() {
    std::error_code error;
    // The error_code overload turns a missing or unreadable /dev/dri into an empty loop and false
    // instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    }
    return false;
}

}  // namespace

TWindowPresenter::TWindowPresenter(SDL_Window* window) : Window(window) {
    if (MachineHasGpu()) Renderer = SDL_CreateRenderer(Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // A renderer that turns out to be software is dropped, leaving Renderer null and so choosing
    // the framebuffer path.
    if (Renderer != nullptr && !HardwareRenderer(Renderer)) {
        SDL_DestroyRenderer(Renderer);
        Renderer = nullptr;
    }
    if (Renderer != nullptr) {
        PlayfieldTexture = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, 700, 350);
    } else {
        // The window's own framebuffer, in shared memory with the X server.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

TWindowPresenter::~TWindowPresenter() {
    if (SkinTexture != nullptr) SDL_DestroyTexture(SkinTexture);
    if (PlayfieldTexture != nullptr) SDL_DestroyTexture(PlayfieldTexture);
    if (Renderer != nullptr) SDL_DestroyRenderer(Renderer);
}

void TWindowPresenter::SetSkin(const TPicture* skin, const SDL_Rect* changed) {
    // A different picture pointer, or no rectangle, means the whole skin is resent.
    const bool whole = changed == nullptr || skin != Skin;
    Skin = skin;
    if (Renderer != nullptr) {
        // A null skin leaves the old texture in place; PresentWithRenderer skips it because Skin
        // is null.
        if (Skin == nullptr) return;
        if (SkinTexture == nullptr || whole) {
            if (SkinTexture != nullptr) SDL_DestroyTexture(SkinTexture);
            SkinTexture = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, Skin->Width,
                                            Skin->Height);
            SDL_UpdateTexture(SkinTexture, nullptr, Skin->Pixels.data(), Skin->Width * 4);
        } else {
            // The source starts at the rectangle's top-left pixel and the pitch is a full skin
            // row, so only that rectangle is uploaded.
            SDL_UpdateTexture(SkinTexture, changed, Skin->Row(changed->y) + changed->x, Skin->Width * 4);
        }
        return;
    }
    if (whole) {
        WholeWindowDirty = true;
    } else {
        // Partial changes between Presents merge into one bounding rectangle: (0, 0, 10, 10) and
        // (20, 20, 5, 5) give (0, 0, 25, 25).
        SkinDirty = Union(SkinDirty, *changed);
    }
}

void TWindowPresenter::SetPlayfield(const TSurface& surface) {
    Playfield = &surface;
    if (Renderer != nullptr) {
        // This path copies the pixels now; the framebuffer path reads them later through the
        // stored pointer.
        SDL_UpdateTexture(PlayfieldTexture, nullptr, surface.Picture.Pixels.data(), surface.Width() * 4);
    }
    ViewDirty = true;
}

void TWindowPresenter::SetViewVisible(bool visible) {
    ViewVisible = visible;
    ViewDirty = true;
}

void TWindowPresenter::Present() {
    if (Renderer != nullptr) {
        PresentWithRenderer();
    } else {
        PresentToFramebuffer();
    }
}

void TWindowPresenter::PresentWithRenderer() {
    SDL_SetRenderDrawColor(Renderer, FrameGrey.r, FrameGrey.g, FrameGrey.b, FrameGrey.a);
    SDL_RenderClear(Renderer);
    // A null destination stretches the skin texture over the whole render target.
    if (SkinTexture != nullptr && Skin != nullptr) SDL_RenderCopy(Renderer, SkinTexture, nullptr, nullptr);
    if (ViewVisible && Playfield != nullptr) {
        const SDL_Rect source{SurfaceShownLeft, SurfaceShownTop, ViewRect.w, ViewRect.h};
        SDL_RenderCopy(Renderer, PlayfieldTexture, &source, &ViewRect);
    } else if (ViewVisible) {
        SDL_SetRenderDrawColor(Renderer, 0, 0, 0, 255);
        SDL_RenderFillRect(Renderer, &ViewRect);
    }
    SDL_RenderPresent(Renderer);
}

void TWindowPresenter::CopyToFramebuffer(SDL_Surface* target, const TPicture& from, const SDL_Rect& area, int fromX,
                                         int fromY) {
    SDL_Rect clipped;
    const SDL_Rect bounds{0, 0, target->w, target->h};
    // Nothing is drawn when the area misses the target.
    if (!SDL_IntersectRect(&area, &bounds, &clipped)) return;
    for (int y = 0; y < clipped.h; ++y) {
        const int sy = fromY + (clipped.y - area.y) + y;
        const int sx = fromX + (clipped.x - area.x);
        // A row whose source span leaves the picture is skipped whole, not cut.
        if (sy < 0 || sy >= from.Height || sx < 0 || sx + clipped.w > from.Width) continue;
        auto* row = static_cast<std::uint8_t*>(target->pixels) + static_cast<std::size_t>(clipped.y + y) * target->pitch;
        // Pixels go over as raw 4-byte values, which is why PresentToFramebuffer accepts only the
        // two XRGB-compatible formats.
        std::memcpy(row + static_cast<std::size_t>(clipped.x) * 4, from.Row(sy) + sx,
                    static_cast<std::size_t>(clipped.w) * 4);
    }
}

void TWindowPresenter::PresentToFramebuffer() {
    SDL_Surface* target = SDL_GetWindowSurface(Window);
    if (target == nullptr || target->format->BytesPerPixel != 4) return;
    // X servers at 24 or 32 bits give XRGB, the layout of our pictures.
    const Uint32 format = target->format->format;
    // On any other layout this returns with the dirty state kept, so the changes are still pending
    // for a later call.
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return;

    std::vector<SDL_Rect> sent;
    if (WholeWindowDirty) {
        const SDL_Rect all{0, 0, target->w, target->h};
        if (Skin != nullptr) {
            CopyToFramebuffer(target, *Skin, all, 0, 0);
        } else {
            SDL_FillRect(target, &all, SDL_MapRGB(target->format, FrameGrey.r, FrameGrey.g, FrameGrey.b));
        }
        // Copying the whole skin also covers the view, so the view is redrawn over it.
        ViewDirty = true;
        sent.push_back(all);
    } else if (SkinDirty.w > 0 && SkinDirty.h > 0 && Skin != nullptr) {
        // A skin change is skipped when the whole window is already being sent.
        CopyToFramebuffer(target, *Skin, SkinDirty, SkinDirty.x, SkinDirty.y);
        sent.push_back(SkinDirty);
    }
    // The view is written after the skin so it wins wherever a skin change overlaps it.
    if (ViewDirty) {
        if (!ViewVisible) {
            // With the view hidden, the skin under it shows.
            if (Skin != nullptr) {
                CopyToFramebuffer(target, *Skin, ViewRect, ViewRect.x, ViewRect.y);
            } else {
                SDL_FillRect(target, &ViewRect, SDL_MapRGB(target->format, FrameGrey.r, FrameGrey.g, FrameGrey.b));
            }
        } else if (Playfield != nullptr) {
            CopyToFramebuffer(target, Playfield->Picture, ViewRect, SurfaceShownLeft, SurfaceShownTop);
        } else {
            SDL_FillRect(target, &ViewRect, SDL_MapRGB(target->format, 0, 0, 0));
        }
        // After a whole-window copy the view already lies inside the listed rectangle.
        if (!WholeWindowDirty) sent.push_back(ViewRect);
    }
    if (!sent.empty()) SDL_UpdateWindowSurfaceRects(Window, sent.data(), static_cast<int>(sent.size()));
    // Flags are cleared only after a copy to a usable framebuffer.
    WholeWindowDirty = false;
    ViewDirty = false;
    SkinDirty = {0, 0, 0, 0};
}
