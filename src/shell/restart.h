#pragma once

#include <functional>
#include <string>
#include <vector>

// Starts the program's own executable again, in its own folder, with the
// arguments. The result is not examined: the caller ends this run anyway.
void StartProgramAgain(const std::vector<std::string>& arguments);

// The options dialog's restart after a change of display mode: tells the
// player, turns the fades off, runs cleanUp (music closed, the run's
// temporary folder deleted: this run's close handler never runs), starts the
// new instance and ends this one's event loop.
void RestartForDisplayMode(bool fullScreen, const std::function<void()>& cleanUp);
