// The LAN search over a real broadcast: two network namespaces made by the
// test, joined by a veth pair, so nothing leaves this machine's own
// interfaces. Needs root and iproute2; skipped otherwise.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "net/dxplay.h"
#include "net/session_browser.h"

namespace {

using namespace std::chrono_literals;

// Runs a shell command with its output discarded and reports whether it exited with status zero.
bool Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// Two namespaces, 10.199.0.1/24 and 10.199.0.2/24, with their broadcast address set.
class TNamespacePair {
public:
    // The names carry the process id, so separate runs do not clash. Ready is true only as root
    // and when every ip command succeeds; the chain stops at the first failure, and "brd +"
    // derives each broadcast address from the /24 prefix.
    TNamespacePair() {
        const std::string id = std::to_string(getpid());
        A = "zelto-a-" + id;
        B = "zelto-b-" + id;
        const std::string linkA = "zva" + id;
        const std::string linkB = "zvb" + id;
        Ready = geteuid() == 0 && Run("ip netns add " + A) && Run("ip netns add " + B) &&
                Run("ip link add " + linkA + " netns " + A + " type veth peer name " + linkB + " netns " + B) &&
                Run("ip -n " + A + " addr add 10.199.0.1/24 brd + dev " + linkA) &&
                Run("ip -n " + B + " addr add 10.199.0.2/24 brd + dev " + linkB) &&
                Run("ip -n " + A + " link set " + linkA + " up") && Run("ip -n " + B + " link set " + linkB + " up");
    }
    // Runs even when setup stopped halfway; deleting a namespace also removes the veth end inside
    // it.
    ~TNamespacePair() {
        Run("ip netns del " + A);
        Run("ip netns del " + B);
    }
    bool Ready = false;
    std::string A, B;
};

// Moves the calling process into a namespace made by TNamespacePair.
bool EnterNamespace(const std::string& name) {
    // ip netns add keeps its named namespace handles under this path. setns moves only the calling
    // process, which is why each side forks first.
    const int fd = open(("/var/run/netns/" + name).c_str(), O_RDONLY);
    if (fd < 0) return false;
    const bool entered = setns(fd, CLONE_NEWNET) == 0;
    close(fd);
    return entered;
}

TEST(LanBroadcastTest, TheSearchFindsAHostOnTheSameLan) {
    TNamespacePair lan;
    if (!lan.Ready) GTEST_SKIP() << "needs root and iproute2 to make network namespaces";

    // The host child never returns on its own: it polls its session until the parent kills it.
    const pid_t hostProcess = fork();
    ASSERT_GE(hostProcess, 0);
    if (hostProcess == 0) {
        if (!EnterNamespace(lan.B)) _exit(2);
        TDXPlay host;
        host.CreateSession("Lan party", "Ann", TDXPlay::DefaultPort);
        for (;;) {
            host.Poll();
            std::this_thread::sleep_for(1ms);
        }
    }

    // The searcher looks for up to six seconds and reports by exit status; the first session it
    // sees decides the result.
    const pid_t searchProcess = fork();
    ASSERT_GE(searchProcess, 0);
    if (searchProcess == 0) {
        if (!EnterNamespace(lan.A)) _exit(2);
        TSessionBrowser browser(InterfaceBroadcastAddresses(TDXPlay::DefaultPort));
        const auto end = std::chrono::steady_clock::now() + 6s;
        while (std::chrono::steady_clock::now() < end) {
            browser.Poll();
            for (const TFoundSession& s : browser.Sessions()) {
                const bool right = s.Address == "10.199.0.2" && s.Port == TDXPlay::DefaultPort &&
                                   s.SessionName == "Lan party" && s.PlayerNames == std::vector<std::string>{"Ann"};
                _exit(right ? 0 : 3);
            }
            std::this_thread::sleep_for(5ms);
        }
        _exit(1);
    }

    // The parent waits for the searcher, then kills and reaps the host child so no process is left
    // behind.
    int status = 0;
    waitpid(searchProcess, &status, 0);
    kill(hostProcess, SIGKILL);
    waitpid(hostProcess, nullptr, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: nothing found, 2: namespace not entered, 3: wrong answer";
}

}  // namespace
