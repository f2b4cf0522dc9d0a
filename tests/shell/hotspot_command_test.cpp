/*
 * Checks that HotspotCommand maps each exact hotspot name to one command of a TSkinCommands set,
 * and that other names run nothing. Each command appends a tag to one string, so a wrong or extra
 * call shows as a mismatch. The two web names must pass their own addresses, and the last test
 * requires those to be distinct https pages.
 */
#include "shell/hotspot_command.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/web_link.h"

namespace {

class HotspotCommandTest : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(HotspotCommandTest, RunsTheNamedCommandOnly) {
    const auto& [name, expected] = GetParam();
    std::string ran;
    // The five callbacks in constructor order: new, abort, option, quit, and the web opener that
    // receives the address.
    const TSkinCommands commands{[&] { ran += "new;"; }, [&] { ran += "abort;"; }, [&] { ran += "option;"; },
                                 [&] { ran += "quit;"; }, [&](const std::string& a) { ran += "web " + a + ";"; }};
    HotspotCommand(name, commands);
    EXPECT_EQ(ran, expected);
}

// Names match case-sensitively and exactly, so a lowercase name, a longer name and the empty name
// all leave the log empty.
INSTANTIATE_TEST_SUITE_P(
    Names, HotspotCommandTest,
    testing::Values(std::pair{std::string("NEW"), std::string("new;")},
                    std::pair{std::string("ABORT"), std::string("abort;")},
                    std::pair{std::string("OPTION"), std::string("option;")},
                    std::pair{std::string("QUIT"), std::string("quit;")},
                    std::pair{std::string("WEB"), "web " + std::string(WebAddress) + ";"},
                    std::pair{std::string("WEB2"), "web " + std::string(WebAddress2) + ";"},
                    std::pair{std::string("new"), std::string()},
                    std::pair{std::string("OPTIONS"), std::string()},
                    std::pair{std::string(), std::string()}));

TEST(WebAddresses, TwoDistinctPages) {
    EXPECT_NE(std::string(WebAddress), std::string(WebAddress2));
    // rfind from position 0 returns 0 only when the string starts with the prefix.
    EXPECT_EQ(std::string(WebAddress).rfind("https://", 0), 0u);
    EXPECT_EQ(std::string(WebAddress2).rfind("https://", 0), 0u);
}

}  // namespace
