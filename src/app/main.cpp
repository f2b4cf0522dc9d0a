// Program entry: creates the main window (which runs the whole start-up),
// then runs the event loop until the main window closes.
#include <SDL.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "platform/application.h"
#include "platform/message_box.h"

int main(int argc, char** argv) {
    // Let a compositor show our windows' opacity instead of bypassing them.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "Zelto for Marvix 6 cannot start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_InitSubSystem(SDL_INIT_HAPTIC);
    int status = 0;
    try {
        TApplication& application = TApplication::Instance();
        TForm1 form1(application, std::vector<std::string>(argv + 1, argv + argc));
        form1.FormCreate();
        application.Run([&] { return form1.Idle(); });
    } catch (const std::exception& e) {
        ShowMessage(e.what());
        status = 1;
    }
    SDL_Quit();
    return status;
}
