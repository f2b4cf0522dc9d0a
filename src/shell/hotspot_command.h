#pragma once

#include <functional>
#include <string>

// The commands of the skin's hotspots, supplied by the main window.
struct TSkinCommands {
    std::function<void()> New;
    std::function<void()> Abort;
    std::function<void()> Option;
    std::function<void()> Quit;
    std::function<void(const std::string& address)> Web;
};

// Runs the command a hotspot names ("NEW", "OPTION", "ABORT", "QUIT", "WEB",
// "WEB2"; exact, case significant). Any other name does nothing.
void HotspotCommand(const std::string& name, const TSkinCommands& commands);
