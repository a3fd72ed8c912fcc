/*
 * Installs the build into a temporary prefix before each test and checks the installed copy from
 * outside, through its files and its processes. The path helpers derive from that prefix, so a
 * test may edit the settings or rename the sound folder there without touching the build tree.
 * Small readers turn sound folders, icons and the desktop entry into plain values to compare. The
 * last tests start the installed binary, headless and then with a window on dummy drivers, to show
 * that it finds its own data.
 */
#include "support/ChildProcess.h"
#include "support/HeadlessProcess.h"
#include "support/ShellCommand.h"
#include "support/TempFolder.h"

#include <cairo.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr int ICON_SIZES[] = {16, 32, 48, 64, 128, 256};

// A set makes the comparison of two folders independent of the order in which the directory is
// read. Subfolders are not entered, and a missing folder throws, which fails the test.
std::set<std::string> wavFilesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".wav") {
            names.insert(entry.path().filename().string());
        }
    }
    return names;
}

// Gives 0 by 0 for a file that cannot be read, a size that no entry of ICON_SIZES can equal, so a
// missing icon fails the comparison.
std::pair<int, int> pngSize(const std::filesystem::path& png) {
    cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
    // Cairo reports a failed load through the surface's status and does not return null, so the
    // status must be asked before the size, and the surface is destroyed in both cases.
    const bool loaded = cairo_surface_status(image) == CAIRO_STATUS_SUCCESS;
    const std::pair size{loaded ? cairo_image_surface_get_width(image) : 0,
                         loaded ? cairo_image_surface_get_height(image) : 0};
    cairo_surface_destroy(image);
    return size;
}

// The value of a key in the entry's main group.
std::string entryValue(const std::filesystem::path& entry, const std::string& key) {
    std::ifstream in(entry);
    for (std::string line; std::getline(in, line);) {
        // The match is tried at the start of the line and includes the "=", so looking for "Exec"
        // passes over "TryExec=...". The first match wins, which keeps a later group's "Exec" from
        // replacing the main group's.
        if (line.rfind(key + "=", 0) == 0) {
            return line.substr(key.size() + 1);
        }
    }
    return "";
}

// The build installed into a prefix of its own, as `cmake --install` does it for a player.
class InstalledGame : public ::testing::Test {
protected:
    void SetUp() override {
        const auto install = ShellCommand::run(
            {TESSAMOR_CMAKE, "--install", TESSAMOR_BUILD_DIR, "--prefix", prefix().string()});
        // A fatal failure in SetUp keeps the test body from running, so no test looks at a
        // half-installed prefix.
        ASSERT_EQ(install.exitCode, 0) << install.output;
    }

    std::filesystem::path prefix() const { return folder.path() / "prefix"; }
    std::filesystem::path binary() const { return prefix() / "bin" / "tessamor"; }
    std::filesystem::path data() const { return prefix() / "share" / "tessamor"; }
    std::filesystem::path entry() const { return prefix() / "share" / "applications" / "tessamor.desktop"; }

    // The window on SDL's dummy drivers, to the menu, where the music starts; its standard error.
    std::string playWindowToTheMenu() {
        // This data folder lies beside the prefix and is not data(), so what the game writes stays
        // apart from what was installed. The manifest address is on the loopback interface, which
        // keeps the run off the network.
        ChildProcess game({{binary().string(), "--quit-after", "8000", "--data-dir",
                            (folder.path() / "data").string(), "--manifest-url", "http://127.0.0.1:9/"},
                           {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"},
                           folder.path() / "window.err",
                           std::nullopt});
        // The function returns a value, so the fatal ASSERT macros cannot be used here; the output
        // is returned even after a bad exit.
        EXPECT_EQ(game.wait(), 0) << game.errorOutput();
        return game.errorOutput();
    }

    TempFolder folder;
};

TEST_F(InstalledGame, LaysOutTheBinaryItsFilesTheEntryAndTheIcon) {
    EXPECT_TRUE(std::filesystem::is_regular_file(binary()));
    EXPECT_NE(std::filesystem::status(binary()).permissions() & std::filesystem::perms::others_exec,
              std::filesystem::perms::none);
    EXPECT_TRUE(std::filesystem::is_regular_file(data() / "settings.json"));
    EXPECT_EQ(wavFilesIn(data() / "sounds"), wavFilesIn(TESSAMOR_SOUND_DIR));
    // Two empty folders would pass the comparison above, so the installed one must also hold
    // something.
    EXPECT_FALSE(wavFilesIn(data() / "sounds").empty());
    for (const int size : ICON_SIZES) {
        const std::string side = std::to_string(size);
        const auto icon =
            prefix() / "share" / "icons" / "hicolor" / (side + "x" + side) / "apps" / "tessamor.png";
        EXPECT_EQ(pngSize(icon), std::pair(size, size)) << icon;
    }
}

TEST_F(InstalledGame, TheMenuEntryIsValidAndStartsTheInstalledBinaryWithItsIcon) {
    const auto check = ShellCommand::run({"desktop-file-validate", entry().string()});
    // 127 is the shell's status for a command that was not found; stopping here gives the hint
    // instead of a puzzling validation failure.
    ASSERT_NE(check.exitCode, 127)
        << "desktop-file-validate is missing: scripts/install-deps --test installs it";
    EXPECT_EQ(check.exitCode, 0) << check.output;
    // The validator can print warnings and still exit with 0, so its output has to be empty as
    // well.
    EXPECT_EQ(check.output, "");
    EXPECT_EQ(entryValue(entry(), "Exec"), binary().filename().string());
    EXPECT_EQ(entryValue(entry(), "Icon"), "tessamor");
    EXPECT_EQ(entryValue(entry(), "Type"), "Application");
}

TEST_F(InstalledGame, AnswersHelpAndVersion) {
    const auto version = ShellCommand::run({binary().string(), "--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_THAT(version.output, ::testing::MatchesRegex("tessamor [0-9]+\\.[0-9]+\\.[0-9]+\n"));
    const auto help = ShellCommand::run({binary().string(), "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.output, HasSubstr("--headless"));
    EXPECT_THAT(help.output, HasSubstr("--version"));
}

// Its own settings, not the build tree's: a store id changed in the installed copy names the
// manifest it asks for.
TEST_F(InstalledGame, PlaysHeadlessToTheMenuFromAnotherFolderOnItsInstalledSettings) {
    const auto settingsFile = data() / "settings.json";
    nlohmann::json settings = nlohmann::json::parse(std::ifstream(settingsFile));
    settings["store_package_id"] = "com.tessamor.installed";
    // The temporary stream truncates the file and closes it at the end of this statement, so the
    // settings are completely written before the game starts.
    std::ofstream(settingsFile) << settings.dump();
    const auto elsewhere = folder.path() / "elsewhere";
    std::filesystem::create_directories(elsewhere);

    HeadlessProcess game(binary(), elsewhere);
    const auto out = game.run({"wait 5000", "tick", "get gameState", "events"});
    EXPECT_EQ(game.exitCode(), 0) << game.errorOutput();
    EXPECT_THAT(HeadlessProcess::answerOf(out, 2), ElementsAre("gameState=70", "ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 3),
                Contains(HasSubstr("/android/config/com.tessamor.installed.manifest.json")));
}

// The music and the scenery's sounds play from the menu on: the installed window finds them, and
// says so when they are gone.
TEST_F(InstalledGame, TheWindowPlaysTheInstalledSounds) {
    // The clean run comes first: it shows that the message in the second run is due to the renamed
    // folder and not to the dummy audio driver.
    EXPECT_THAT(playWindowToTheMenu(), Not(HasSubstr("cannot load the sound")));
    std::filesystem::rename(data() / "sounds", data() / "moved");
    EXPECT_THAT(playWindowToTheMenu(), HasSubstr("cannot load the sound " + (data() / "sounds").string()));
}

} // namespace
