/*
 * Unique pointers whose deleter calls the matching SDL or SDL_ttf release function. Each handle
 * frees its object when it is reset or goes out of scope.
 */
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

// SDL objects that free themselves.
template <auto Release>
struct TReleaser {
    template <typename T>
    void operator()(T* handle) const {
        // An empty handle releases nothing.
        if (handle != nullptr) Release(handle);
    }
};

using TWindowHandle = std::unique_ptr<SDL_Window, TReleaser<SDL_DestroyWindow>>;
using TRendererHandle = std::unique_ptr<SDL_Renderer, TReleaser<SDL_DestroyRenderer>>;
using TTextureHandle = std::unique_ptr<SDL_Texture, TReleaser<SDL_DestroyTexture>>;
using TCursorHandle = std::unique_ptr<SDL_Cursor, TReleaser<SDL_FreeCursor>>;
using TFontHandle = std::unique_ptr<TTF_Font, TReleaser<TTF_CloseFont>>;
