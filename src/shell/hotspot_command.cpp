/*
 * Maps a hotspot's name to one of the main window's commands; both web names go through the same
 * Web command, each with its own address.
 */
#include "shell/hotspot_command.h"

#include "shell/web_link.h"

void HotspotCommand(const std::string& name, const TSkinCommands& commands) {
    if (name == "NEW") {
        commands.New();
    } else if (name == "OPTION") {
        commands.Option();
    } else if (name == "ABORT") {
        commands.Abort();
    } else if (name == "QUIT") {
        commands.Quit();
    } else if (name == "WEB") {
        commands.Web(WebAddress);
    } else if (name == "WEB2") {
        commands.Web(WebAddress2);
    }
}
