/*
 * Checks the reader of the game's JSON settings: which files it takes and what it says of those it
 * refuses. SettingsFile::read returns an optional and fills an error string, and the two have to
 * agree. Tests spoil one thing in a complete object, or write malformed text, into a temporary
 * folder and examine the refusal. One marked value runs through the malformed files, and no
 * message may repeat it.
 */
#include "platform/common/SettingsFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using nlohmann::json;
using platform::SettingsFile;
using ::testing::HasSubstr;
using ::testing::Not;

const std::string SECRET = "TESSAMOR0SECRET00000";

class SettingsFileTest : public ::testing::Test {
protected:
    SettingsFileTest() {
        char pattern[] = "/tmp/tessamor-settings-XXXXXX";
        folder = mkdtemp(pattern);
    }
    ~SettingsFileTest() override { std::filesystem::remove_all(folder); }

    // A file holding every key the game reads, the analytics key a recognisable secret.
    static json complete() {
        json settings = json::object();
        // Built from the reader's own list of keys, so a key added there is covered without a
        // change here.
        for (const char* key : SettingsFile::keys()) {
            settings[key] = std::string(key) + "-value";
        }
        settings["flurry_api_key_android"] = SECRET;
        return settings;
    }

    std::filesystem::path write(const std::string& text) {
        const auto path = folder / "settings.json";
        // The stream is a temporary that closes at the end of this statement, so the text is
        // written out before anyone reads the path.
        std::ofstream(path) << text;
        return path;
    }

    // The reason the text is refused; empty when it is taken.
    std::string refusal(const std::string& text) {
        std::string error;
        const auto settings = SettingsFile::read(write(text), error);
        // Holds for each text tried: there is a value exactly when there is no error.
        EXPECT_EQ(settings.has_value(), error.empty());
        return error;
    }

    std::filesystem::path folder;
};

TEST_F(SettingsFileTest, TheShippedFileIsTakenWhole) {
    std::string error;
    const auto settings =
        SettingsFile::read(std::string(TESSAMOR_SOURCE_DIR) + "/config/settings.json", error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->at("apple_app_id"), "1357924680");
}

TEST_F(SettingsFileTest, EveryKeyTheGameReadsIsRequiredAsText) {
    // The unspoiled object has to pass first, or the refusals below could have another cause than
    // the key at hand.
    EXPECT_EQ(refusal(complete().dump()), "");
    // Spelt out because the loop below works from keys() itself: a key lost from that list would
    // otherwise drop out of the test unnoticed.
    for (const char* key : {"apple_app_id", "manifest_url", "store_package_id", "flurry_api_key_android"}) {
        EXPECT_NE(std::find(SettingsFile::keys().begin(), SettingsFile::keys().end(), std::string(key)),
                  SettingsFile::keys().end())
            << key;
    }
    for (const char* key : SettingsFile::keys()) {
        SCOPED_TRACE(key);
        json lacking = complete();
        lacking.erase(key);
        EXPECT_THAT(refusal(lacking.dump()), HasSubstr(std::string("lacks the key \"") + key + "\""));
        json wrong = complete();
        // A value of the wrong type gets a message of its own, which names the JSON type found:
        // "number" for 5.
        wrong[key] = 5;
        EXPECT_THAT(refusal(wrong.dump()), HasSubstr(std::string("gives the key \"") + key + "\" as number"));
    }
}

TEST_F(SettingsFileTest, AFileThatIsNotJsonSaysWhereTheParserStoppedAndQuotesNothing) {
    // The column is that of the last character read, counted from 1. In the second row 28
    // characters precede the marked value, and the parser stops at its first letter, 29, as no
    // JSON literal starts with T. In the third, 1 + 14 + 1 + 22 = 38 is the closing quote of the
    // second string. The last two rows are valid JSON but not objects.
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {"",
         "is not JSON: parse error at line 1, column 1: syntax error while parsing value - unexpected end of "
         "input; expected '[', '{', or a literal"},
        {"{\n  \"flurry_api_key_android\": " + SECRET + "\n}",
         "is not JSON: parse error at line 2, column 29: syntax error while parsing value - invalid literal"},
        {"{\"manifest_url\" \"" + SECRET + "\"}",
         "is not JSON: parse error at line 1, column 38: syntax error while parsing object separator - "
         "unexpected string literal; expected ':'"},
        {"{\"a\": 1,}",
         "is not JSON: parse error at line 1, column 9: syntax error while parsing object key - "
         "unexpected '}'; expected string literal"},
        {"[1, 2]", "does not hold a JSON object"},
        {"\"" + SECRET + "\"", "does not hold a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string reason = refusal(c.text);
        EXPECT_THAT(reason, HasSubstr((folder / "settings.json").string() + " " + c.reason));
        EXPECT_THAT(reason, Not(HasSubstr(SECRET)));
        // The library's own messages open with "[json.exception.", a prefix that must not reach
        // the player.
        EXPECT_THAT(reason, Not(HasSubstr("json.exception")));
    }
}

TEST_F(SettingsFileTest, OnlyARegularFileOfBoundedSizeIsRead) {
    std::string error;
    EXPECT_FALSE(SettingsFile::read(folder / "missing.json", error));
    EXPECT_THAT(error,
                HasSubstr("cannot read the settings file " + (folder / "missing.json").string() + ": "));
    EXPECT_FALSE(SettingsFile::read(folder, error));
    EXPECT_THAT(error, HasSubstr(": not a regular file"));
    const auto fifo = folder / "fifo.json";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A plain open for reading waits on a FIFO until a writer comes, so a reader that did this
    // would hang the test, not fail it.
    EXPECT_FALSE(SettingsFile::read(fifo, error)) << "refused without waiting for a writer";
    EXPECT_THAT(error, HasSubstr(": not a regular file"));
    // One byte past the limit. Spaces alone are not JSON either, so getting this message shows
    // that size is judged before parsing.
    EXPECT_THAT(refusal(std::string(SettingsFile::MAX_BYTES + 1, ' ')),
                HasSubstr(" is larger than 1048576 bytes"));
}

} // namespace
