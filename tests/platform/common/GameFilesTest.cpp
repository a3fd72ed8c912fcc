/*
 * Builds small folder trees and checks where the settings file and the sound folder are looked
 * for, starting from the path of the program's binary. The installed place comes first, then a
 * config folder beside the binary, and when neither holds a settings file the installed place is
 * reported anyway. The sounds follow whichever place was chosen. A last test asks the running test
 * program for its own files.
 */
#include "platform/common/GameFiles.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using platform::GameFiles;

// Which settings files a tree holds, and where the files are taken from.
struct LayoutCase {
    const char* name;
    // Files created before the lookup, relative to the tree; empty means that no settings exist
    // anywhere.
    std::vector<std::string> settingsFiles;
    const char* binary;
    // Taken from the binary's folder, not from the binary: usr/bin/tessamor with ../share/tessamor
    // leads to usr/share/tessamor.
    const char* dataFromBinary;
    const char* settings;
    const char* sounds;
};

class GameFilesTest : public ::testing::TestWithParam<LayoutCase> {
protected:
    void addFile(const std::string& relative) {
        const auto path = tree.path() / relative;
        // The stream would not create missing folders and would fail without a sound, leaving the
        // case without its file.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "{}";
    }

    // Each test case gets its own folder, so files from one layout cannot be found by another.
    TempFolder tree;
};

TEST_P(GameFilesTest, FindsTheFilesFromTheBinarysFolder) {
    const LayoutCase& c = GetParam();
    for (const auto& file : c.settingsFiles) {
        addFile(file);
    }
    // The binary itself is never created, so the lookup must work from its path alone.
    const GameFiles files = GameFiles::of(tree.path() / c.binary, c.dataFromBinary);
    // Paths are compared by their text, not on disk, so a result still holding usr/bin/../share
    // would fail. The sounds folder does not exist in these trees and must be named all the same.
    EXPECT_EQ(files.settings(), tree.path() / c.settings);
    EXPECT_EQ(files.sounds(), tree.path() / c.sounds);
}

// In the last layout the name settings.json belongs to a folder, made as the parent of the file x.
// It must not count as a settings file, so the answer falls back to the installed place:
// build/../share/tessamor, which is share/tessamor.
INSTANTIATE_TEST_SUITE_P(Layouts, GameFilesTest,
                         ::testing::Values(LayoutCase{"Installed",
                                                      {"usr/share/tessamor/settings.json"},
                                                      "usr/bin/tessamor",
                                                      "../share/tessamor",
                                                      "usr/share/tessamor/settings.json",
                                                      "usr/share/tessamor/sounds"},
                                           LayoutCase{"InstalledElsewhere",
                                                      {"opt/share/games/tessamor/settings.json"},
                                                      "opt/games/tessamor",
                                                      "../share/games/tessamor",
                                                      "opt/share/games/tessamor/settings.json",
                                                      "opt/share/games/tessamor/sounds"},
                                           LayoutCase{"BuildTree",
                                                      {"build/config/settings.json"},
                                                      "build/tessamor",
                                                      "../share/tessamor",
                                                      "build/config/settings.json",
                                                      "build/sounds"},
                                           LayoutCase{"InstalledBeatsACopyBesideIt",
                                                      {"usr/share/tessamor/settings.json",
                                                       "usr/bin/config/settings.json"},
                                                      "usr/bin/tessamor",
                                                      "../share/tessamor",
                                                      "usr/share/tessamor/settings.json",
                                                      "usr/share/tessamor/sounds"},
                                           LayoutCase{"NeitherIsReportedWhereTheInstallPutsIt",
                                                      {},
                                                      "usr/bin/tessamor",
                                                      "../share/tessamor",
                                                      "usr/share/tessamor/settings.json",
                                                      "usr/share/tessamor/sounds"},
                                           LayoutCase{"AFolderNamedAsTheBuildTreesFileIsNoFile",
                                                      {"build/config/settings.json/x"},
                                                      "build/tessamor",
                                                      "../share/tessamor",
                                                      "share/tessamor/settings.json",
                                                      "share/tessamor/sounds"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameFilesOfThisProgram, TheTestBinaryIsInTheBuildTree) {
    const GameFiles files = GameFiles::ofThisProgram();
    EXPECT_TRUE(std::filesystem::is_regular_file(files.settings())) << files.settings();
    // Compared on disk, since the program's own path and the folder given by the build may be
    // spelled differently, for instance through a symbolic link.
    EXPECT_TRUE(std::filesystem::equivalent(files.sounds(), TESSAMOR_SOUND_DIR)) << files.sounds();
}

} // namespace
