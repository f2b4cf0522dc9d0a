// Program entry: creates the main window (which runs the whole start-up),
// then runs the event loop until the main window closes.
#include <SDL.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "assets/themes.h"
#include "audio/audio_system.h"
#include "platform/application.h"
#include "platform/message_box.h"
#include "shell/backdrop.h"
#include "shell/new_game_dialog.h"
#include "shell/options_dialog.h"

int main(int argc, char** argv) {
    // Let a compositor show our windows' opacity instead of bypassing them.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "Zelto for Marvix 6 cannot start: %s\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    try {
        TApplication& application = TApplication::Instance();
        // The four windows, each complete before the next: the main window
        // (whose start-up decides the display mode), the two dialogs, the backdrop.
        TForm1 form1(application, std::vector<std::string>(argv + 1, argv + argc));
        form1.FormCreate();
        TGame& game = form1.GetGame();
        TForm2 form2(form1.Window(), [&game](TController c) { game.Player2->Controller = c; });
        TAudioSystem& audio = form1.Audio();
        TForm3 form3(form1.Window(),
                     TOptionsPorts{[&audio] { return audio.EffectsOn(); },
                                   [&audio](bool on) { audio.SetEffects(on); },
                                   [&audio] { return audio.MusicControl().MusicReady(); },
                                   [&audio] { return audio.MusicActive(); },
                                   [&audio](bool on) { audio.ApplyMusicOption(on); },
                                   [&game](int theme) { use_classic(game, theme); },
                                   [&form1](bool fullScreen) { form1.RestartForDisplayMode(fullScreen); }});
        TForm4 form4(form1.Window());
        form1.AttachDialogs(form2, form3);
        application.Run([&] { return form1.Idle(); });
    } catch (const std::exception& e) {
        ShowMessage(e.what());
        status = 1;
    }
    SDL_Quit();
    return status;
}
