#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/TestDriver.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/storage/Files.h"
#include "platform/engine/storage/PreferencesStore.h"

namespace Tovak::Engine {
namespace {

using ::testing::HasSubstr;

struct PreferencesFixture {
    Core::TempDirectory folder;
    std::filesystem::path file = PreferencesStore::DefaultFile(folder / "data");
};

TEST(PreferencesStoreTests, ValuesKeepTheirTypeAndSurviveAReopenWithoutASave) {
    PreferencesFixture f;
    {
        PreferencesStore prefs(f.file);
        prefs.SetString("ProdToken", "{\"Token\":\"t\u00e9\"}");
        prefs.SetString("Empty", "");
        prefs.SetInt("Min", std::numeric_limits<std::int32_t>::min());
        prefs.SetInt("Max", std::numeric_limits<std::int32_t>::max());
        prefs.SetFloat("Volume", 0.25f);
        prefs.SetFloat("NaN", std::numeric_limits<float>::quiet_NaN());
        prefs.SetFloat("Far", -std::numeric_limits<float>::infinity());
        prefs.SetInt("Replaced", 1);
        prefs.SetString("Replaced", "now a text");
        prefs.SetInt("Deleted", 7);
        prefs.DeleteKey("Deleted");
        prefs.DeleteKey("NeverThere");
        // Every change is on the disk already: a second store on the file, as after a kill, sees them.
    }
    PreferencesStore reopened(f.file);
    EXPECT_EQ(reopened.GetString("ProdToken"), "{\"Token\":\"t\u00e9\"}");
    EXPECT_TRUE(reopened.HasKey("Empty"));
    EXPECT_EQ(reopened.GetString("Empty", "default"), "");
    EXPECT_EQ(reopened.GetInt("Min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reopened.GetInt("Max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(reopened.GetFloat("Volume"), 0.25f);
    EXPECT_TRUE(std::isnan(reopened.GetFloat("NaN")));
    EXPECT_EQ(reopened.GetFloat("Far"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(reopened.GetString("Replaced"), "now a text");
    EXPECT_FALSE(reopened.HasKey("Deleted"));

    // A missing key or one of another type gives the default.
    EXPECT_EQ(reopened.GetInt("Replaced", 5), 5);
    EXPECT_EQ(reopened.GetFloat("Min", 1.5f), 1.5f);
    EXPECT_EQ(reopened.GetString("Volume", "none"), "none");
    EXPECT_EQ(reopened.GetInt("Missing"), 0);
    EXPECT_EQ(reopened.GetString("Missing"), "");

    reopened.DeleteAll();
    EXPECT_FALSE(PreferencesStore(f.file).HasKey("ProdToken"));
}

TEST(PreferencesStoreTests, TheStoreIsSavedWhenTheLoopQuits) {
    PreferencesFixture f;
    Core::TestDriver driver;
    PreferencesStore prefs(f.file, &driver.Loop());
    prefs.SetInt("LaunchCount", 3);
    std::filesystem::remove(f.file);
    driver.Loop().Quit();
    EXPECT_EQ(PreferencesStore(f.file).GetInt("LaunchCount"), 3);

    // A write that failed is retried by the save at quit.
    Core::ConsoleCapture console;
    std::filesystem::remove_all(f.file.parent_path());
    Files::WriteAllText(f.folder / "data", "a file where the folder was");
    prefs.SetInt("LaunchCount", 4);
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, "The preferences were not saved"));
    std::filesystem::remove(f.folder / "data");
    prefs.SetInt("LaunchCount", 4);
    EXPECT_EQ(PreferencesStore(f.file).GetInt("LaunchCount"), 4);
}

TEST(PreferencesStoreTests, ASaveCutShortBeforeItsRenameLeavesTheStoreBeforeIt) {
    PreferencesFixture f;
    PreferencesStore(f.file).SetString("ProdToken", "kept");
    // What a crash between the write of the temporary file and its rename leaves behind.
    Files::WriteAllText(Files::TemporaryPathOf(f.file),
                        "{\"version\": 1, \"values\": {\"ProdToken\": {\"str");

    Core::ConsoleCapture console;
    PreferencesStore prefs(f.file);
    EXPECT_EQ(prefs.GetString("ProdToken"), "kept");
    EXPECT_FALSE(Files::FileExists(Files::TemporaryPathOf(f.file)));
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Warning, "did not finish"));
    prefs.SetString("ProdToken", "new");
    EXPECT_EQ(PreferencesStore(f.file).GetString("ProdToken"), "new");
}

TEST(PreferencesStoreTests, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    const std::vector<std::string> damaged = {
        "{\"version\": 1, \"values\": {\"ProdToken\": {\"string\": \"t",  // cut short
        "not json at all",
        "[1, 2, 3]",
        "{\"version\": 2, \"values\": {}}",
        "{\"version\": 1, \"values\": {\"Level\": {\"int\": \"five\"}}}",
        "{\"version\": 1, \"values\": {\"Level\": {\"int\": 4294967296}}}",
        "{\"version\": 1, \"values\": {\"Level\": {\"int\": 1.5}}}",
        "{\"version\": 1, \"values\": {\"Level\": {\"int\": 1, \"string\": \"1\"}}}",
        "{\"version\": 1, \"values\": {\"Level\": {\"date\": 1}}}",
        "{\"version\": 1, \"values\": {\"Volume\": {\"float\": \"loud\"}}}",
        std::string("\0\0\0", 3),
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        PreferencesFixture f;
        Files::CreateDirectory(f.file.parent_path());
        Files::WriteAllText(f.file, text);
        Core::ConsoleCapture console;
        PreferencesStore prefs(f.file);
        EXPECT_FALSE(prefs.HasKey("ProdToken") || prefs.HasKey("Level") || prefs.HasKey("Volume"));
        EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, "is damaged"));
        std::filesystem::path aside = f.file;
        aside += ".damaged";
        EXPECT_EQ(Files::ReadAllText(aside), text);
        prefs.SetInt("Level", 2);
        EXPECT_EQ(PreferencesStore(f.file).GetInt("Level"), 2);
    }

    // A second damaged file does not take the place of the first one set aside.
    PreferencesFixture f;
    Files::CreateDirectory(f.file.parent_path());
    for (const char* text : {"first damage", "second damage"}) {
        Files::WriteAllText(f.file, text);
        Core::ConsoleCapture console;
        PreferencesStore prefs(f.file);
    }
    std::filesystem::path second = f.file;
    second += ".damaged-2";
    EXPECT_EQ(Files::ReadAllText(second), "second damage");
}

}  // namespace
}  // namespace Tovak::Engine
