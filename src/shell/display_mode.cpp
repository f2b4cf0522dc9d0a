/*
 * Holds the full-screen flag and reads its command-line switch without regard to case.
 */
#include "shell/display_mode.h"

#include "platform/text.h"

bool FullScreenMode = false;

bool FullScreenSwitch(const std::vector<std::string>& arguments) {
    return !arguments.empty() && UpperCaseAscii(arguments.front()) == "FULLSCREEN";
}
