/*
 * Tests that LoadBassmod binds the music library from a folder and a file name, publishing the
 * handle in BassmodHandle and the entry points in the bassmod namespace, and that UnloadBassmod
 * releases it. The binding is global state, so each fixture unloads in TearDown. Calls go to the
 * fake library built next to the tests, which reports version 0x00030001 and logs every call.
 * Parameterised variants that each lack one export check that a bind which fails partway closes
 * everything it opened.
 */
#include "audio/bassmod_dynamic.h"

#include <gtest/gtest.h>

#include "fake_library.h"

class BassmodDynamicTest : public testing::Test {
protected:
    // Without this, the next test's LoadBassmod would find a library still bound and answer true
    // without binding anything.
    void TearDown() override { UnloadBassmod(); }
};

TEST_F(BassmodDynamicTest, BindsEveryEntryPointOfACompleteLibrary) {
    ASSERT_TRUE(LoadBassmod(FAKE_BASSMOD_DIR, "fake_bassmod.so"));

    EXPECT_NE(BassmodHandle, nullptr);
    // The version is the fake's default constant, and the volume round-trips through the fake's
    // stored value.
    EXPECT_EQ(bassmod::BASSMOD_GetVersion(), 0x00030001u);
    EXPECT_EQ(bassmod::BASSMOD_SetVolume(40), 1);
    EXPECT_EQ(bassmod::BASSMOD_GetVolume(), 40);
    // Only checked for being bound, since this fake entry point does nothing observable.
    EXPECT_NE(bassmod::BASSMOD_MusicRemoveSync, nullptr);
}

TEST_F(BassmodDynamicTest, FolderWithTrailingSeparatorGivesTheSamePath) {
    ASSERT_TRUE(LoadBassmod(std::string(FAKE_BASSMOD_DIR) + "/", "fake_bassmod.so"));
    // Passes only if the loader, with the extra separator, mapped the very file that
    // FakeLibraryPath names.
    EXPECT_TRUE(LibraryMapped(FakeLibraryPath("fake_bassmod")));
}

TEST_F(BassmodDynamicTest, SecondCallAnswersTrueWithoutLookingAtItsArguments) {
    ASSERT_TRUE(LoadBassmod(FAKE_BASSMOD_DIR, "fake_bassmod.so"));
    void* const handle = BassmodHandle;

    // Once bound, even a folder and a name that do not exist answer true, and the handle stays the
    // same.
    EXPECT_TRUE(LoadBassmod("/nonexistent", "missing.dll"));
    EXPECT_EQ(BassmodHandle, handle);
}

TEST_F(BassmodDynamicTest, MissingOrUnloadableFileGivesFalse) {
    EXPECT_FALSE(LoadBassmod("/nonexistent", "bassmod.dll"));
    // Relative to the fake folder this names a directory, which dlopen cannot load.
    EXPECT_FALSE(LoadBassmod(FAKE_BASSMOD_DIR, "../CMakeFiles"));  // a folder, not a library
    EXPECT_EQ(BassmodHandle, nullptr);
}

TEST_F(BassmodDynamicTest, UnloadFreesTheModuleThenUnloadsTheLibrary) {
    const std::string path = FakeLibraryPath("fake_bassmod");
    ASSERT_TRUE(LoadBassmod(FAKE_BASSMOD_DIR, "fake_bassmod.so"));
    {
        // A second dlopen reference of our own keeps the fake's controls reachable after
        // UnloadBassmod drops the loader's reference.
        TFakeLibrary fake(path);
        fake.ClearLog();

        UnloadBassmod();

        // Unloading calls MusicFree and nothing else before closing the library.
        EXPECT_EQ(fake.Log(), "MusicFree");
        EXPECT_EQ(BassmodHandle, nullptr);
    }
    // Only after our reference closes at the end of the block may the file be unmapped.
    EXPECT_FALSE(LibraryMapped(path));
}

TEST_F(BassmodDynamicTest, UnloadWithNothingLoadedDoesNothing) {
    UnloadBassmod();
    EXPECT_EQ(BassmodHandle, nullptr);
}

class IncompleteLibraryTest : public testing::TestWithParam<std::string> {
protected:
    void TearDown() override { UnloadBassmod(); }
};

TEST_P(IncompleteLibraryTest, GivesFalseAndLeavesTheLibraryUnloaded) {
    // For example, the parameter "GetVersion" selects fake_bassmod_no_GetVersion.so.
    const std::string name = "fake_bassmod_no_" + GetParam();

    EXPECT_FALSE(LoadBassmod(FAKE_BASSMOD_DIR, name + ".so"));

    EXPECT_EQ(BassmodHandle, nullptr);
    // A failed bind must not leave the library mapped behind a cleared handle.
    EXPECT_FALSE(LibraryMapped(FakeLibraryPath(name)));
}

INSTANTIATE_TEST_SUITE_P(MissingEntryPoint, IncompleteLibraryTest,
                         testing::Values("GetVersion", "MusicSetPositionScaler", "MusicRemoveSync"));
