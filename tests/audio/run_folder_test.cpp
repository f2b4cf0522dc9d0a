/*
 * Tests the run-folder helpers. AddBackslash must leave exactly one trailing '/'. TempBase must
 * follow TMPDIR, falling back to /tmp when it is unset or empty. MakeRunFolder must make a new
 * folder under a base, named by a number drawn from the TRandom it is given. That folder has mode
 * 0700 and the caller's owner, and missing parents are created. Names that already exist, links
 * included, are never reused. After kRunFolderAttempts taken names it throws without leaving
 * anything behind. The fixture predicts the drawn names by running a copy of the generator ahead.
 */
#include "audio/run_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>

#include "platform/random.h"
#include "scratch_folder.h"

namespace fs = std::filesystem;

struct TBackslashCase {
    std::string Path;
    std::string Expected;
};

// Lets gtest show the input path in the name of each failing case.
void PrintTo(const TBackslashCase& c, std::ostream* os) { *os << '"' << c.Path << '"'; }

class AddBackslashTest : public testing::TestWithParam<TBackslashCase> {};

TEST_P(AddBackslashTest, EndsWithExactlyOneSeparator) { EXPECT_EQ(AddBackslash(GetParam().Path), GetParam().Expected); }

// An empty path becomes "/" and a path already ending in '/' is left as it is.
INSTANTIATE_TEST_SUITE_P(Paths, AddBackslashTest,
                         testing::Values(TBackslashCase{"/tmp/x", "/tmp/x/"}, TBackslashCase{"/tmp/x/", "/tmp/x/"},
                                         TBackslashCase{"", "/"}, TBackslashCase{"x", "x/"}));

// Sets or clears TMPDIR for one test and puts the old value back afterwards.
class TTmpDirOverride {
public:
    // The old value is saved before changing anything, and nullopt unsets the variable rather than
    // setting it empty.
    explicit TTmpDirOverride(const std::optional<std::string>& value) {
        if (const char* old = std::getenv("TMPDIR")) Old = old;
        if (value) {
            setenv("TMPDIR", value->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }
    // Puts back the saved value, or unsets TMPDIR if it was unset before, so later tests see the
    // original environment.
    ~TTmpDirOverride() {
        if (Old) {
            setenv("TMPDIR", Old->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }

private:
    // Empty when TMPDIR was unset at construction.
    std::optional<std::string> Old;
};

struct TTempBaseCase {
    std::optional<std::string> TmpDir;
    std::string Expected;
};

void PrintTo(const TTempBaseCase& c, std::ostream* os) { *os << (c.TmpDir ? '"' + *c.TmpDir + '"' : "unset"); }

class TempBaseTest : public testing::TestWithParam<TTempBaseCase> {};

TEST_P(TempBaseTest, FollowsTmpDirElseTmp) {
    TTmpDirOverride env(GetParam().TmpDir);
    EXPECT_EQ(TempBase(), GetParam().Expected);
}

// An empty TMPDIR counts as unset, so it also yields /tmp.
INSTANTIATE_TEST_SUITE_P(Environment, TempBaseTest,
                         testing::Values(TTempBaseCase{"/var/scratch", "/var/scratch"}, TTempBaseCase{"", "/tmp"},
                                         TTempBaseCase{std::nullopt, "/tmp"}));

class RunFolderTest : public testing::Test {
protected:
    // The numbers MakeRunFolder will draw, from a generator in the same state.
    std::vector<int> NextDraws(int count) {
        // Draws from a copy so the fixture's Random does not advance; MakeRunFolder, given Random
        // in the same state, then draws these same numbers.
        TRandom copy = Random;
        std::vector<int> draws;
        for (int i = 0; i < count; ++i) draws.push_back(copy.Random(65535));
        return draws;
    }

    TScratchFolder Scratch;
    TRandom Random;
};

TEST_F(RunFolderTest, IsBaseSeparatorAndNumberWithOrWithoutTrailingSeparator) {
    for (const std::string& base : {Scratch.Path, Scratch.Path + "/"}) {
        // Predicted anew on each pass because each MakeRunFolder call advances Random. A base
        // ending in '/' must not produce a doubled separator.
        const int expected = NextDraws(1)[0];
        const std::string dir = MakeRunFolder(Random, base);
        EXPECT_EQ(dir, Scratch.Path + "/" + std::to_string(expected));
        // The name is a plain decimal number with no leading zeros and at most five digits.
        EXPECT_TRUE(std::regex_match(fs::path(dir).filename().string(), std::regex("0|[1-9][0-9]{0,4}")));
    }
}

TEST_F(RunFolderTest, IsAPrivateFolderOfOurOwn) {
    const std::string dir = MakeRunFolder(Random, Scratch.Path);
    struct stat info {};
    // lstat does not follow a link, so this proves the run folder itself is a real directory.
    ASSERT_EQ(lstat(dir.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // Masking with 07777 keeps setuid, setgid and sticky bits, so only exactly 0700 passes.
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    EXPECT_EQ(info.st_uid, geteuid());
}

TEST_F(RunFolderTest, MakesMissingParentsOfTheBase) {
    const std::string base = Scratch / "a/b";
    const std::string dir = MakeRunFolder(Random, base);
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_EQ(fs::path(dir).parent_path(), fs::path(base));
}

TEST_F(RunFolderTest, NeverReusesAnExistingNameEvenALink) {
    // The first two draws are taken in advance: one by a real folder holding a file, the other by
    // a link to that folder. The new folder must be neither and must be empty, and the planted
    // file must stay untouched.
    const std::vector<int> draws = NextDraws(2);
    const std::string planted = Scratch / std::to_string(draws[0]);
    fs::create_directory(planted);
    std::ofstream(planted + "/bassmod.dll") << "planted";
    const std::string linked = Scratch / std::to_string(draws[1]);
    fs::create_directory_symlink(planted, linked);

    const std::string dir = MakeRunFolder(Random, Scratch.Path);

    EXPECT_NE(dir, planted);
    EXPECT_NE(dir, linked);
    EXPECT_TRUE(fs::is_empty(dir));
    EXPECT_EQ(fs::directory_iterator(planted)->path().filename(), "bassmod.dll");
}

TEST_F(RunFolderTest, GivesUpWithAnErrorWhenEveryDrawnNameIsTaken) {
    // Every name the allowed number of draws can produce is taken. The entry count is then
    // compared after the throw to show that no folder was left behind.
    for (int number : NextDraws(kRunFolderAttempts)) fs::create_directories(Scratch / std::to_string(number));
    const auto before = std::distance(fs::directory_iterator(Scratch.Path), fs::directory_iterator());

    EXPECT_THROW(MakeRunFolder(Random, Scratch.Path), std::runtime_error);
    EXPECT_EQ(std::distance(fs::directory_iterator(Scratch.Path), fs::directory_iterator()), before);
}

TEST_F(RunFolderTest, ReportsABaseThatIsNoFolder) {
    // The base is an ordinary file, so no folder can be made under it, and the error must name it.
    const std::string base = Scratch / "file";
    std::ofstream(base) << "x";
    try {
        MakeRunFolder(Random, base);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(base), std::string::npos) << error.what();
    }
}
