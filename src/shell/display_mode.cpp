#include "shell/display_mode.h"

#include "platform/text.h"

bool FullScreenMode = false;

bool FullScreenSwitch(std::span<char* const> argv) {
    return argv.size() > 1 && argv[1] != nullptr && UpperCaseAscii(argv[1]) == "FULLSCREEN";
}
