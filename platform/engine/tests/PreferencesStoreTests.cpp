/*
 * Exercises a store of typed preferences that keeps its values in one JSON file and writes changes
 * as they are made. The usual path is to change values through one store, then open another on the
 * same file and see what it reads, so a value that lived only in memory would be caught. Other
 * tests plant a file, a leftover or an odd object at the path first and check what opening does
 * with it. Folder ownership ties the tests together: one store at a time may write, so some stores
 * are ended before the next opens, while others overlap and only read. Messages are checked
 * through a console capture, which has to exist before the store whose constructor logs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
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

// A path for each test in a folder of its own. The order of the members matters, since the file's
// path is built from the folder. Only the path is prepared here: a store makes the "data" folder
// when it writes, but a test that plants the file itself has to create that folder first.
struct PreferencesFixture {
    Core::TempDirectory folder;
    std::filesystem::path file = PreferencesStore::DefaultFile(folder / "data");
};

TEST(PreferencesStoreTests, ValuesKeepTheirTypeAndSurviveAReopenWithoutASave) {
    PreferencesFixture f;
    {
        // This store ends with its block, so the next one can own the folder. Otherwise the
        // DeleteAll further down would stay in memory.
        PreferencesStore prefs(f.file);
        // The value is itself JSON with a non-ASCII letter, so its quotes must be escaped in the
        // file and its UTF-8 bytes must come back unchanged.
        prefs.SetString("ProdToken", "{\"Token\":\"t\u00e9\"}");
        prefs.SetString("Empty", "");
        // The ends of the range show that integers do not pass through a float, which would turn
        // 2147483647 into 2147483648.
        prefs.SetInt("Min", std::numeric_limits<std::int32_t>::min());
        prefs.SetInt("Max", std::numeric_limits<std::int32_t>::max());
        prefs.SetFloat("Volume", 0.25f);
        // JSON has no number for NaN or infinity, so these two need a form of their own in the
        // file.
        prefs.SetFloat("NaN", std::numeric_limits<float>::quiet_NaN());
        prefs.SetFloat("Far", -std::numeric_limits<float>::infinity());
        // A key holds one value of one type: the text set next takes the place of the integer
        // instead of standing beside it.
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
    // The default is given to show that an empty text counts as a stored value and not as a
    // missing one.
    EXPECT_EQ(reopened.GetString("Empty", "default"), "");
    EXPECT_EQ(reopened.GetInt("Min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reopened.GetInt("Max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(reopened.GetFloat("Volume"), 0.25f);
    // NaN is not equal to itself, so a comparison with the expected value would fail even on a
    // right answer.
    EXPECT_TRUE(std::isnan(reopened.GetFloat("NaN")));
    EXPECT_EQ(reopened.GetFloat("Far"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(reopened.GetString("Replaced"), "now a text");
    EXPECT_FALSE(reopened.HasKey("Deleted"));

    // A missing key or one of another type gives the default.
    EXPECT_EQ(reopened.GetInt("Replaced", 5), 5);
    // "Min" holds an integer, and the getter does not convert it to a float.
    EXPECT_EQ(reopened.GetFloat("Min", 1.5f), 1.5f);
    EXPECT_EQ(reopened.GetString("Volume", "none"), "none");
    EXPECT_EQ(reopened.GetInt("Missing"), 0);
    EXPECT_EQ(reopened.GetString("Missing"), "");

    reopened.DeleteAll();
    // The temporary store opens while the other still owns the folder. It can read the file all
    // the same, which is how many checks below look at the disk.
    EXPECT_FALSE(PreferencesStore(f.file).HasKey("ProdToken"));
}

TEST(PreferencesStoreTests, TheStoreIsSavedWhenTheLoopQuits) {
    PreferencesFixture f;
    Core::TestDriver driver;
    // The store is given the loop's address, so the driver is declared first and outlives it.
    PreferencesStore prefs(f.file, &driver.Loop());
    prefs.SetInt("LaunchCount", 3);
    // The change above has already written the file. With that file gone, only a write made by
    // Quit can bring the 3 back.
    std::filesystem::remove(f.file);
    driver.Loop().Quit();
    EXPECT_EQ(PreferencesStore(f.file).GetInt("LaunchCount"), 3);

    // A write that failed is retried by the save at quit.
    Core::ConsoleCapture console;
    // A plain file under the folder's name makes the write fail whatever the user's permissions
    // are, so the test also works when run as root.
    std::filesystem::remove_all(f.file.parent_path());
    Files::WriteAllText(f.folder / "data", "a file where the folder was");
    prefs.SetInt("LaunchCount", 4);
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, "The preferences were not saved"));
    std::filesystem::remove(f.folder / "data");
    // Memory already holds 4, but the value never reached the disk, so setting it again must
    // write. The write also has to create the folder anew.
    prefs.SetInt("LaunchCount", 4);
    EXPECT_EQ(PreferencesStore(f.file).GetInt("LaunchCount"), 4);
}

TEST(PreferencesStoreTests, TheSaveAtQuitLeavesAFileAloneOnlyWhenItIsAsTheStoreLeftIt) {
    // The file's inode tells a file written again (a new file renamed over it) from one left alone.
    auto inode = [](const std::filesystem::path& file) {
        // The word struct is needed because the function stat hides the type of the same name.
        struct stat status {};
        return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
    };
    // One thing that can happen to the file before the quit. The flag reopened picks a store that
    // has only read the file over one that wrote it, meanwhile is what is done to the file behind
    // the store's back, and written tells whether the quit must replace it.
    struct Case {
        const char* name;
        bool reopened;
        std::function<void(const std::filesystem::path&)> meanwhile;
        bool written;
    };
    const Case cases[] = {
        {"nothing changed since the last write", false, [](const auto&) {}, false},
        {"nothing changed since the read", true, [](const auto&) {}, false},
        {"another program replaced the file", true,
         [](const auto& file) {
             // The store still holds 3, and the check at the end of the loop expects that 3 and
             // not this 9: at quit the store's own values win over the other program's. In the
             // case after this one the values and the inode stay the same, so neither is enough to
             // notice the change.
             Files::WriteAllText(file, R"({"values":{"LaunchCount":{"int":9}},"version":1})");
         },
         true},
        {"the file was rewritten in place", true,
         [](const auto& file) { std::ofstream(file, std::ios::app) << " "; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreferencesFixture f;
        Core::TestDriver driver;
        // An optional lets a case end its store and open another on the same loop.
        std::optional<PreferencesStore> prefs(std::in_place, f.file, &driver.Loop());
        prefs->SetInt("LaunchCount", 3);
        if (c.reopened) {
            prefs.reset();
            prefs.emplace(f.file, &driver.Loop());
        }
        c.meanwhile(f.file);
        // Taken after the outside change, so that a difference can only come from the save at
        // quit. While that save writes, the old file still exists beside the new one, so the two
        // cannot share an inode.
        const auto before = inode(f.file);
        driver.Loop().Quit();
        EXPECT_EQ(inode(f.file) != before, c.written);
        EXPECT_EQ(PreferencesStore(f.file).GetInt("LaunchCount"), 3);
    }
}

TEST(PreferencesStoreTests, ASaveCutShortBeforeItsRenameLeavesTheStoreBeforeIt) {
    PreferencesFixture f;
    // The temporary store is gone at the end of this statement, so the folder is free for the
    // store opened below.
    PreferencesStore(f.file).SetString("ProdToken", "kept");
    // What crashes between the write of a temporary file and its rename leave behind, from this version
    // and from earlier ones.
    const std::filesystem::path leftovers[] = {f.folder / "data" / "preferences.json.tmp-Ab12Cd",
                                               f.folder / "data" / "preferences.json.tmp"};
    for (const auto& leftover : leftovers) {
        // The text breaks off inside a key. Had the store read it in place of the real file,
        // "kept" would be lost.
        Files::WriteAllText(leftover, "{\"version\": 1, \"values\": {\"ProdToken\": {\"str");
    }

    Core::ConsoleCapture console;
    PreferencesStore prefs(f.file);
    EXPECT_EQ(prefs.GetString("ProdToken"), "kept");
    // Opening the store removes both leftovers. It may do so because it owns the folder; a store
    // that does not own it has to leave such files alone, as the test of a second store shows.
    for (const auto& leftover : leftovers) {
        EXPECT_FALSE(std::filesystem::exists(leftover)) << leftover;
    }
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Warning, "did not finish"));
    prefs.SetString("ProdToken", "new");
    EXPECT_EQ(PreferencesStore(f.file).GetString("ProdToken"), "new");
}

TEST(PreferencesStoreTests, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    // Each text breaks one rule: syntax, shape, version, an entry's type or its range. 4294967296
    // is 2^32, which cut to 32 bits would pass as 0, and 1e39 lies beyond the largest float, about
    // 3.4e38. A file whose only entry is bad is expected to be reported as damaged, like one that
    // does not parse.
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
        "{\"version\": 1, \"values\": {\"Volume\": {\"float\": 1e39}}}",
        // A number no double holds: the parser refuses the whole text.
        "{\"version\": 1, \"values\": {\"Volume\": {\"float\": 7e34444}}}",
        "{\"version\": \"1\", \"values\": {}}",
        "{\"values\": {}}",
        "{\"version\": 1, \"values\": []}",
        std::string("\0\0\0", 3),
        // Deeper than the reader goes: refused before it is parsed.
        std::string(3000, '[') + std::string(3000, ']'),
        "{\"version\": 1, \"values\": {\"Level\": " + std::string(3000, '{'),
        // Larger than the store ever grows.
        "{\"version\": 1, \"values\": {\"Level\": {\"string\": \"" +
            std::string(PreferencesStore::MaxFileBytes, 'x') + "\"}}}",
    };
    for (const std::string& text : damaged) {
        // Only the start is shown in a failure, as one of the texts is longer than MaxFileBytes.
        SCOPED_TRACE(text.substr(0, 80));
        PreferencesFixture f;
        Files::CreateDirectory(f.file.parent_path());
        Files::WriteAllText(f.file, text);
        Core::ConsoleCapture console;
        PreferencesStore prefs(f.file);
        EXPECT_FALSE(prefs.HasKey("ProdToken") || prefs.HasKey("Level") || prefs.HasKey("Volume"));
        EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, "is damaged"));
        std::filesystem::path aside = f.file;
        // The operator += extends the file name itself, giving preferences.json.damaged, where /
        // would name something inside it.
        aside += ".damaged";
        EXPECT_EQ(Files::ReadAllText(aside), text);
        // Setting the damaged file aside leaves the store writable, so the next change makes a
        // good file at the old path.
        prefs.SetInt("Level", 2);
        EXPECT_EQ(PreferencesStore(f.file).GetInt("Level"), 2);
    }

    // A second damaged file does not take the place of the first one set aside.
    PreferencesFixture f;
    Files::CreateDirectory(f.file.parent_path());
    // The store of each pass ends with that pass, so the second one owns the folder again and may
    // move the file.
    for (const char* text : {"first damage", "second damage"}) {
        Files::WriteAllText(f.file, text);
        Core::ConsoleCapture console;
        PreferencesStore prefs(f.file);
    }
    std::filesystem::path second = f.file;
    second += ".damaged-2";
    EXPECT_EQ(Files::ReadAllText(second), "second damage");
}

TEST(PreferencesStoreTests, ATextThatIsNotUtf8DoesNotStopLaterSaves) {
    PreferencesFixture f;
    Core::ConsoleCapture console;
    PreferencesStore prefs(f.file);
    // The byte e9 on its own is é in Latin-1 but an incomplete sequence in UTF-8, which JSON text
    // cannot hold.
    prefs.SetString("Name", "caf\xe9");
    // This change writes the whole file again, with the bad text in it, so one refused value would
    // block every later save.
    prefs.SetInt("Level", 2);
    const PreferencesStore reopened(f.file);
    EXPECT_EQ(reopened.GetInt("Level"), 2);
    // The bad byte comes back as ef bf bd, the UTF-8 form of the replacement character U+FFFD.
    EXPECT_EQ(reopened.GetString("Name"), "caf\xef\xbf\xbd");
    EXPECT_FALSE(console.Contains(Core::ConsoleLevel::Error, "not saved"));
}

TEST(PreferencesStoreTests, ABadEntryCostsThatEntryAndNoValueIsEverLogged) {
    PreferencesFixture f;
    Files::CreateDirectory(f.file.parent_path());
    // Two good entries stand among five bad ones, each bad for its own reason: -2147483649 is one
    // below the smallest 32-bit integer, and 1e300 fits a double but no float. The text values
    // contain "secret", so one search at the end finds any that was logged.
    const std::string text =
        "{\"version\": 1, \"values\": {"
        "\"ProdToken\": {\"string\": \"secret-token\"},"
        "\"Level\": {\"int\": \"secret-1\"},"
        "\"Volume\": {\"float\": 1e300},"
        "\"Odd\": {\"date\": \"secret-2\"},"
        "\"Two\": {\"int\": 1, \"string\": \"secret-3\"},"
        "\"Big\": {\"int\": -2147483649},"
        "\"Count\": {\"int\": 3}}}";
    Files::WriteAllText(f.file, text);
    Core::ConsoleCapture console;
    {
        PreferencesStore prefs(f.file);
        EXPECT_EQ(prefs.GetString("ProdToken"), "secret-token");
        EXPECT_EQ(prefs.GetInt("Count"), 3);
        for (const char* key : {"Level", "Volume", "Odd", "Two", "Big"}) {
            EXPECT_FALSE(prefs.HasKey(key)) << key;
            // The warning names the key in quotes, which tells the user what was lost without
            // showing the value.
            EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Warning, std::string("\"") + key + "\"")) << key;
        }
        // A float beyond single precision is refused, not read as infinity.
        EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Warning, "single-precision"));
    }
    std::filesystem::path aside = f.file;
    aside += ".damaged";
    EXPECT_EQ(Files::ReadAllText(aside), text);
    // The entries that read are saved at once, without the bad ones.
    const PreferencesStore reopened(f.file);
    EXPECT_EQ(reopened.GetString("ProdToken"), "secret-token");
    EXPECT_FALSE(reopened.HasKey("Level"));

    // Nor does a file that is not JSON get quoted (the parser's own message would).
    Files::WriteAllText(f.file, "{\"version\": 1, \"values\": {\"ProdToken\": {\"string\": \"secret-4\"} x");
    { const PreferencesStore broken(f.file); }
    // The error gives a place in the file as a byte position instead of a piece of the text.
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, "byte"));
    // The capture has been open since before the first store, so this covers the messages of all
    // three.
    for (const Core::ConsoleLine& line : console.Lines()) {
        EXPECT_EQ(line.text.find("secret"), std::string::npos) << line.text;
    }
}

TEST(PreferencesStoreTests, AFileThatCannotBeReadIsNeverReplaced) {
    // Something other than a regular file to put at the store's path, and the type that must still
    // be found there afterwards.
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        std::filesystem::file_type type;
    };
    // Each of these could do harm if it were opened or replaced without a look at its type.
    // Reading a FIFO can block until a writer comes, /dev/null reads as an empty file, and a link
    // to itself cannot be resolved at all.
    const std::vector<Case> cases = {
        {"a directory", [](const auto& file) { std::filesystem::create_directories(file / "inside"); },
         std::filesystem::file_type::directory},
        {"a FIFO", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         std::filesystem::file_type::fifo},
        {"a device", [](const auto& file) { std::filesystem::create_symlink("/dev/null", file); },
         std::filesystem::file_type::symlink},
        {"a loop of links", [](const auto& file) { std::filesystem::create_symlink(file, file); },
         std::filesystem::file_type::symlink},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreferencesFixture f;
        Files::CreateDirectory(f.file.parent_path());
        c.make(f.file);
        Core::ConsoleCapture console;
        Core::TestDriver driver;
        {
            // The block ends the store before the path is checked, so the change, the quit and the
            // destructor have all had their chance to write.
            PreferencesStore prefs(f.file, &driver.Loop());
            EXPECT_FALSE(prefs.Writable());
            EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, "could not be read"));
            prefs.SetString("ProdToken", "in memory");
            EXPECT_EQ(prefs.GetString("ProdToken"), "in memory");
            EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, "not saved"));
            driver.Loop().Quit();
        }
        // The links must not be followed here: status() would report the device behind the one and
        // fail on the other.
        EXPECT_EQ(std::filesystem::symlink_status(f.file).type(), c.type);
        EXPECT_TRUE(Files::LeftoverTemporaryFiles(f.file).empty());
    }
}

TEST(PreferencesStoreTests, ASecondStoreOnTheFolderKeepsItsChangesInMemory) {
    PreferencesFixture f;
    // An optional, so that the test can end this store's hold on the folder at a chosen moment.
    std::optional<PreferencesStore> first(std::in_place, f.file);
    EXPECT_TRUE(first->Writable());
    first->SetInt("LaunchCount", 1);
    // A write of the first program in progress, which the second must not take for a leftover.
    const std::filesystem::path writing = f.folder / "data" / "preferences.json.tmp-Zz9Yy8";
    // The name has the same pattern as the leftovers that an owning store deletes, so only the
    // ownership tells the two cases apart.
    Files::WriteAllText(writing, "half");

    Core::ConsoleCapture console;
    {
        PreferencesStore second(f.file);
        EXPECT_FALSE(second.Writable());
        EXPECT_THAT(second.ReadOnlyReason(), HasSubstr("another program uses the data folder"));
        EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, "in memory only"));
        EXPECT_EQ(second.GetInt("LaunchCount"), 1);
        second.SetInt("LaunchCount", 50);
        second.SetString("Other", "x");
        // Two errors cover the opening and both changes: the store does not repeat itself for each
        // change it cannot save.
        EXPECT_EQ(console.Count(Core::ConsoleLevel::Error), 2u);
        EXPECT_EQ(second.GetInt("LaunchCount"), 50);
    }
    EXPECT_TRUE(Files::FileExists(writing));
    first->SetInt("Level", 2);
    // The first store has just written its own values, and the second one's 50 is not among them.
    EXPECT_EQ(PreferencesStore(f.file).GetInt("LaunchCount"), 1);

    // Once the first is gone, the next store owns the folder.
    Files::DeleteFile(writing);
    // Ownership ends with the store object, so a program can hand the folder on without exiting.
    first.reset();
    PreferencesStore next(f.file);
    EXPECT_TRUE(next.Writable());
    EXPECT_EQ(next.GetInt("Level"), 2);
}

}  // namespace
}  // namespace Tovak::Engine
