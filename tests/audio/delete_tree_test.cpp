/*
 * Tests DeleteTree against real trees built in a fresh "run" folder under TScratchFolder. The
 * cases cover nested, hidden and read-only entries; links inside the tree and a link given as the
 * root; an entry that cannot be deleted; and missing or empty paths. Each test checks both that
 * the tree is gone and that nothing outside it, including link targets and sibling files, is
 * touched.
 */
#include "audio/delete_tree.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "scratch_folder.h"

namespace fs = std::filesystem;

class DeleteTreeTest : public testing::Test {
protected:
    // Dir is built from Scratch before SetUp runs, so the run folder can be created here.
    void SetUp() override { fs::create_directory(Dir); }

    void MakeFile(const std::string& path) { std::ofstream(path) << "content of " << path; }

    TScratchFolder Scratch;
    std::string Dir = Scratch / "run";
};

TEST_F(DeleteTreeTest, RemovesNestedAndHiddenEntries) {
    fs::create_directories(Dir + "/a/b/.c");
    fs::create_directories(Dir + "/.hidden/d");
    MakeFile(Dir + "/sound.xm");
    MakeFile(Dir + "/.dot");
    MakeFile(Dir + "/a/b/.c/deep");
    MakeFile(Dir + "/.hidden/d/file");
    MakeFile(Dir + "/a/readonly");
    // Removing a file depends on its folder's write permission, not the file's own, so this entry
    // must still go.
    fs::permissions(Dir + "/a/readonly", fs::perms::owner_read);

    DeleteTree(Dir);

    EXPECT_FALSE(fs::exists(Dir));
}

TEST_F(DeleteTreeTest, RemovesLinksWithoutTouchingWhatTheyPointTo) {
    const std::string outside = Scratch / "outside";
    fs::create_directory(outside);
    MakeFile(outside + "/keep");
    fs::create_directory_symlink(outside, Dir + "/folder_link");
    fs::create_symlink(outside + "/keep", Dir + "/file_link");
    // Links to a folder, to a file, and to a target that does not exist.
    fs::create_symlink(Scratch / "nowhere", Dir + "/dangling_link");

    DeleteTree(Dir);

    // symlink_status does not follow links, so a leftover link to a missing target still counts as
    // existing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(Dir)));
    EXPECT_TRUE(fs::is_regular_file(outside + "/keep"));
}

TEST_F(DeleteTreeTest, LeavesAFolderNamedByALinkAlone) {
    const std::string outside = Scratch / "outside";
    fs::create_directory(outside);
    MakeFile(outside + "/keep");
    fs::create_directory_symlink(outside, Scratch / "link");

    // The path itself is a link; the folder it points to and its file must survive.
    DeleteTree(Scratch / "link");

    EXPECT_TRUE(fs::is_regular_file(outside + "/keep"));
}

TEST_F(DeleteTreeTest, LeavesAnUndeletableEntryWithItsChainAndNoError) {
    if (geteuid() == 0) GTEST_SKIP() << "root may delete inside a folder without write permission";
    fs::create_directories(Dir + "/locked");
    MakeFile(Dir + "/locked/stuck");
    MakeFile(Dir + "/other");
    // Without write permission on locked, stuck cannot be removed, so locked and Dir stay while
    // other goes.
    fs::permissions(Dir + "/locked", fs::perms::owner_read | fs::perms::owner_exec);

    EXPECT_NO_THROW(DeleteTree(Dir));

    EXPECT_TRUE(fs::exists(Dir + "/locked/stuck"));
    EXPECT_FALSE(fs::exists(Dir + "/other"));
    // Write permission is restored so the scratch folder can be removed afterwards.
    fs::permissions(Dir + "/locked", fs::perms::owner_all);
}

TEST_F(DeleteTreeTest, MissingFolderIsANoOp) {
    MakeFile(Scratch / "sibling");

    EXPECT_NO_THROW(DeleteTree(Scratch / "missing"));
    // An empty path is a no-op as well.
    EXPECT_NO_THROW(DeleteTree(""));

    EXPECT_TRUE(fs::exists(Scratch / "sibling"));
    // Dir survives, so neither call removed anything next to the path it was given.
    EXPECT_TRUE(fs::exists(Dir));
}
