// The module checked by two independent players from the system: xmp (libxmp,
// strict about broken files) and openmpt123 (libopenmpt).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include <unistd.h>

#include "generated_audio.h"
#include "pcm_reader.h"

namespace {

// The song's figures; 27 × 64 × 3 × 2.5 s / 125 gives a length of 103.68 s.
constexpr int kOrderLength = 27;
constexpr int kRowsPerPattern = 64;
constexpr int kTicksPerRow = 3;
constexpr int kBpm = 125;

// Splits PATH at ':' and looks for an executable with this name in each folder; an unset PATH
// finds nothing.
bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / program;
        if (access(candidate.c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

// Single quotes keep spaces in the path from splitting the shell command.
std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// Runs a shell command and returns what it printed on both outputs.
std::string Run(const std::string& command, int& status) {
    std::string output;
    // Standard error joins the captured output, and standard input comes from /dev/null so a
    // player reads end of input instead of waiting.
    FILE* pipe = popen((command + " 2>&1 </dev/null").c_str(), "r");
    if (pipe == nullptr) {
        status = -1;
        return output;
    }
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        output.append(buffer, n);
    }
    // pclose gives the wait status, which is 0 only when the command exited normally with code 0;
    // -1 marks a failed popen.
    status = pclose(pipe);
    return output;
}

std::string RunOk(const std::string& command) {
    int status = 0;
    std::string output = Run(command, status);
    EXPECT_EQ(status, 0) << command << "\n" << output;
    return output;
}

// Both players print the live speed and tempo only to a terminal; script(1)
// gives them one.
std::string RunOnTerminal(const std::string& command) {
    // script runs the command on a new terminal; -e passes on the command's exit code and the
    // typescript goes to /dev/null.
    return RunOk("script -qec \"" + command + "\" /dev/null");
}

// Returns the first capture group of the first match, or nullopt when nothing matches.
std::optional<std::string> Find(const std::string& output, const std::string& pattern) {
    std::smatch match;
    if (std::regex_search(output, match, std::regex(pattern))) {
        return match[1].str();
    }
    return std::nullopt;
}

// The first of the programs that is not installed, if any.
std::optional<std::string> MissingProgram(std::initializer_list<const char*> programs) {
    // Returns the first missing program so that the skip message names it.
    for (const char* program : programs) {
        if (!OnPath(program)) {
            return program;
        }
    }
    return std::nullopt;
}

std::filesystem::path ModulePath() {
    return GeneratedAudioFolder() / "sound.xm";
}

TEST(ModuleInXmp, LoadsWithTheSongsFigures) {
    if (const auto missing = MissingProgram({"xmp"})) {
        GTEST_SKIP() << *missing << " is not installed";
    }
    const std::string out = RunOk("xmp --load-only -v " + Quoted(ModulePath()));
    EXPECT_EQ(Find(out, R"(Module type\s*:.*\b(XM 1\.04))"), "XM 1.04") << out;
    EXPECT_EQ(Find(out, R"(Module length\s*:\s*(\d+))"), std::to_string(kOrderLength)) << out;
    EXPECT_EQ(Find(out, R"(Instruments\s*:\s*(\d+))"), "31") << out;
    EXPECT_EQ(Find(out, R"(Channels\s*:\s*(\d+))"), "9") << out;
    // libxmp adds one empty pattern of its own to every XM module.
    const std::optional<std::string> patterns = Find(out, R"(Patterns\s*:\s*(\d+))");
    EXPECT_TRUE(patterns == "34" || patterns == "35") << out;
}

TEST(ModuleInXmp, StartsAtSpeedThreeAnd125Bpm) {
    if (const auto missing = MissingProgram({"xmp", "script"})) {
        GTEST_SKIP() << *missing << " is not installed";
    }
    const std::string out = RunOnTerminal("xmp -d null -t 1 --nocmd " + Quoted(ModulePath()));
    // xmp prints these figures in hexadecimal.
    EXPECT_EQ(Find(out, R"(Speed\[([0-9A-F]+)\])"), "03") << out;
    EXPECT_EQ(Find(out, R"(BPM\[([0-9A-F]+)\])"), "7D") << out;  // 125
    EXPECT_EQ(Find(out, R"(Pos\[[0-9A-F]+/([0-9A-F]+)\])"), "1A") << out;  // last of 27 positions
}

TEST(ModuleInOpenmpt, LoadsWithTheSongsFigures) {
    if (const auto missing = MissingProgram({"openmpt123"})) {
        GTEST_SKIP() << *missing << " is not installed";
    }
    const std::string out = RunOk("openmpt123 --info " + Quoted(ModulePath()));
    EXPECT_EQ(Find(out, R"(Type\.*:\s*xm \(FastTracker 2 (v1\.04)\))"), "v1.04") << out;
    EXPECT_EQ(Find(out, R"(Channels\.*:\s*(\d+))"), "9") << out;
    EXPECT_EQ(Find(out, R"(Orders\.*:\s*(\d+))"), std::to_string(kOrderLength)) << out;
    EXPECT_EQ(Find(out, R"(Patterns\.*:\s*(\d+))"), "34") << out;
    EXPECT_EQ(Find(out, R"(Instruments\.*:\s*(\d+))"), "31") << out;

    // Every position plays 64 rows; a tick lasts 2.5 s / BPM.
    const int millis = kOrderLength * kRowsPerPattern * kTicksPerRow * 2500 / kBpm;
    char expected[32];
    // 103680 ms gives "01:43.680": 1 minute, 103 % 60 = 43 seconds and 680 ms.
    std::snprintf(expected, sizeof expected, "%02d:%02d.%03d", millis / 60000, millis / 1000 % 60, millis % 1000);
    EXPECT_EQ(Find(out, R"(Duration\.*:\s*(\S+))"), expected) << out;
}

TEST(ModuleInOpenmpt, StartsAtSpeedThreeAnd125Bpm) {
    if (const auto missing = MissingProgram({"openmpt123", "script"})) {
        GTEST_SKIP() << *missing << " is not installed";
    }
    const TemporaryFolder scratch;
    // Renders one second into a scratch file only to capture the speed and tempo shown at the
    // start.
    const std::string out = RunOnTerminal("openmpt123 --ui --progress --no-meters --end-time 1 --force -o " +
                                          Quoted(scratch.Path() / "start.wav") + " " + Quoted(ModulePath()));
    EXPECT_EQ(Find(out, R"(Spd:+(\d+))"), "3") << out;
    EXPECT_EQ(Find(out, R"(Tmp:+(\d+))"), "125") << out;
}

// Renders the whole module with a player and checks that it is music: sound
// in every second, no clipping, centred on zero.
struct RenderCase {
    const char* Name;
    const char* Program;
    const char* Command;  // %1 is the output file, %2 the module
};

void PrintTo(const RenderCase& c, std::ostream* out) {
    *out << c.Command;
}

class RenderedModule : public testing::TestWithParam<RenderCase> {};

// Replaces the first "%1" and "%2"; both must occur in the template.
std::string Fill(std::string text, const std::filesystem::path& output, const std::filesystem::path& module) {
    text.replace(text.find("%1"), 2, Quoted(output));
    text.replace(text.find("%2"), 2, Quoted(module));
    return text;
}

TEST_P(RenderedModule, SoundsThroughoutWithoutClipping) {
    if (const auto missing = MissingProgram({GetParam().Program})) {
        GTEST_SKIP() << *missing << " is not installed";
    }
    const TemporaryFolder scratch;
    const std::filesystem::path wav = scratch.Path() / "render.wav";
    RunOk(Fill(GetParam().Command, wav, ModulePath()));
    const PcmSound sound = ReadPcmWave(ReadBytes(wav));
    ASSERT_EQ(sound.BitsPerSample, 16);
    ASSERT_GT(sound.Channels, 0);

    // second counts interleaved samples per second; for 44100 Hz stereo that is 88200. The render
    // must cover at least 102 whole seconds of the 103.68.
    const double songSeconds = kOrderLength * kRowsPerPattern * kTicksPerRow * 2.5 / kBpm;
    const std::size_t second = static_cast<std::size_t>(sound.SampleRate) * sound.Channels;
    ASSERT_GE(sound.Samples.size(), static_cast<std::size_t>(songSeconds - 1) * second) << "rendering stopped early";

    // Only whole seconds are checked, so a shorter last stretch is not measured.
    for (std::size_t start = 0; start + second <= sound.Samples.size(); start += second) {
        const double rms = Rms(sound.Samples, start, start + second);
        EXPECT_GT(rms, 0.02) << "near silence in second " << start / second;
    }
    const std::size_t all = sound.Samples.size();
    // Over the whole render: a peak below 0.98 and a mean within 0.01 of zero.
    EXPECT_LT(Peak(sound.Samples, 0, all), 0.98) << "clipping";
    EXPECT_LT(std::abs(Mean(sound.Samples, 0, all)), 0.01) << "off centre";
}

// Each case's Name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Players, RenderedModule,
    testing::Values(RenderCase{"xmp", "xmp", "xmp --nocmd -d wav -o %1 %2"},
                    RenderCase{"openmpt123", "openmpt123", "openmpt123 --batch --no-float --force -o %1 %2"}),
    [](const testing::TestParamInfo<RenderCase>& info) { return std::string(info.param.Name); });

}  // namespace
