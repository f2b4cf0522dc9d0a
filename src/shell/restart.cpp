/*
 * Starts a fresh copy of the running program and, for a display-mode change, ends this one.
 * StartProgramAgain finds its own executable through /proc/self/exe and spawns it in that
 * executable's folder. RestartForDisplayMode tells the player, runs the caller's clean-up and then
 * terminates the application's event loop.
 */
#include "shell/restart.h"

#include <SDL.h>
#include <spawn.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "game/game.h"
#include "platform/application.h"
#include "shell/window_alpha.h"

extern char** environ;

void StartProgramAgain(const std::vector<std::string>& arguments) {
    std::error_code error;
    // When the link cannot be read, nothing is started.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return;

    std::vector<std::string> texts{program.string()};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv holds pointers into texts, so texts must stay alive and unchanged until posix_spawn has
    // copied them.
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child starts in the executable's folder, whatever this run's working folder is.
    posix_spawn_file_actions_addchdir_np(&actions, program.parent_path().c_str());
    pid_t child = 0;
    posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
}

void RestartForDisplayMode(bool fullScreen, const std::function<void()>& cleanUp) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, TGame::Title,
                             "I need to restart the game\ndue to changes in Display-settings", nullptr);
    // SetWindowAlpha and ClearWindowAlpha do nothing while this is false, so no fade runs during
    // clean-up.
    LayeredWindows = false;
    cleanUp();
    StartProgramAgain(fullScreen ? std::vector<std::string>{"FULLSCREEN"} : std::vector<std::string>{});
    TApplication::Instance().Terminate();
}
