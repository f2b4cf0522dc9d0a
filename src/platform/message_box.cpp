#include "platform/message_box.h"

#include <SDL.h>

#include <cstdio>

void ShowMessage(const std::string& text) {
    // Also on stderr: a message box cannot show without a display.
    std::fprintf(stderr, "%s\n", text.c_str());
    if (SDL_getenv("ZELTO_NO_MESSAGE_BOXES") != nullptr) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Zelto for Marvix 6", text.c_str(), nullptr);
}
