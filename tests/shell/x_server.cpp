#include "x_server.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// Starts Xvfb on a display it picks itself and returns its number, or -1.
int StartXvfb(int& pid) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        const std::string fd = std::to_string(pipeFds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string number;
    char c = 0;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
    close(pipeFds[0]);
    return number.empty() ? -1 : std::stoi(number);
}

}  // namespace

void TXServerEnvironment::SetUp() {
    // These tests are about X11: never let SDL settle for another driver.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    if (SDL_Init(SDL_INIT_VIDEO) == 0) return;
    const int display = StartXvfb(XvfbPid);
    ASSERT_GE(display, 0) << "no X display and Xvfb did not start";
    setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
}

void TXServerEnvironment::TearDown() {
    // SDL stays initialised: quitting unloads the X extension libraries it
    // opened, and the leak checker could then no longer tell whose the
    // allocations they keep for the process's life are.
    if (XvfbPid > 0) {
        kill(XvfbPid, SIGTERM);
        waitpid(XvfbPid, nullptr, 0);
    }
}

std::vector<TRect> ReadWindowShape(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    XSync(info.info.x11.display, False);
    int count = 0;
    int ordering = 0;
    XRectangle* rects =
        XShapeGetRectangles(info.info.x11.display, info.info.x11.window, ShapeBounding, &count, &ordering);
    std::vector<TRect> result;
    for (int i = 0; i < count; ++i) {
        result.push_back({rects[i].x, rects[i].y, rects[i].x + rects[i].width, rects[i].y + rects[i].height});
    }
    if (rects != nullptr) XFree(rects);
    return result;
}

long long CoveredArea(const std::vector<TRect>& rects) {
    long long area = 0;
    for (const TRect& r : rects) area += static_cast<long long>(r.Right - r.Left) * (r.Bottom - r.Top);
    return area;
}

TRect Extents(const std::vector<TRect>& rects) {
    if (rects.empty()) return {0, 0, 0, 0};
    TRect box = rects.front();
    for (const TRect& r : rects) {
        box.Left = std::min(box.Left, r.Left);
        box.Top = std::min(box.Top, r.Top);
        box.Right = std::max(box.Right, r.Right);
        box.Bottom = std::max(box.Bottom, r.Bottom);
    }
    return box;
}
