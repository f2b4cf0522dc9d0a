/*
 * Holds the two build-time page addresses and opens one with SDL_OpenURL.
 */
#include "shell/web_link.h"

#include <SDL.h>

const char* const WebAddress = ZELTO_WEB_ADDRESS;
const char* const WebAddress2 = ZELTO_WEB_ADDRESS2;

void do_web(const std::string& address) { SDL_OpenURL(address.c_str()); }
