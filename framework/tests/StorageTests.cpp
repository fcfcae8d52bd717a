/*
 * Checks how records turn into JSON text and how that text is kept in files. The serializer tests
 * stay in memory and use a record whose member list drives both writing and reading. The fixture
 * tests put a file store over a temporary folder and look at the disk, the returned optional and
 * the logged lines together. Storing runs a hook on the record, serializes it and writes the file;
 * loading reads, parses and runs the other hook. The store reports its failures as log lines
 * instead of exceptions, so the tests compare the complete list of logged texts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/logging/testing/LogCapture.h"
#include "framework/storage/FileStorage.h"
#include "framework/storage/JsonSerializer.h"
#include "framework/tests/LogFixture.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/storage/Files.h"

namespace Tovak::Framework {

enum class Seat { Window = 1, Aisle = 2 };

// Links values to their texts for the serializer. Aisle is written as "Aisle" or as 2, depending
// on the form asked for, and a text outside this table, such as "Middle", is refused on reading.
template <>
struct EnumNameTable<Seat> {
    static constexpr std::pair<Seat, std::string_view> Entries[] = {{Seat::Window, "Window"},
                                                                    {Seat::Aisle, "Aisle"}};
};

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Daub {
    int cell = 0;
    bool bingo = false;
    static constexpr auto JsonMembers() {
        return std::tuple{Member("cell", &Daub::cell), Member("bingo", &Daub::bingo)};
    }
    // Compares both members, which the element matchers and the vector comparison after a round
    // trip rely on.
    bool operator==(const Daub&) const = default;
};

// A record with hooks: the count is kept in a map at run time and in a list in the file.
struct RoundRecord {
    std::string roundId;
    Seat seat = Seat::Window;
    // An empty score is written as null, not left out.
    std::optional<double> score;
    std::vector<Daub> daubs;
    std::map<std::string, int> prizes;
    std::vector<std::string> savedOrder;
    int saves = 0;
    bool loaded = false;

    // The order here is the order in the text. saves and loaded are not listed, so they describe
    // one object in memory and never reach the file.
    static constexpr auto JsonMembers() {
        return std::tuple{
            Member("roundId", &RoundRecord::roundId), Member("seat", &RoundRecord::seat),
            Member("score", &RoundRecord::score),     Member("daubs", &RoundRecord::daubs),
            Member("prizes", &RoundRecord::prizes),   Member("savedOrder", &RoundRecord::savedOrder)};
    }
    // Runs on the caller's own record, so serializing changes it. The list is cleared first, or a
    // second save would hold each key twice. The map yields its keys sorted: prizes given as
    // coins, balls are saved as balls, coins.
    void OnBeforeSave() {
        ++saves;
        savedOrder.clear();
        for (const auto& [key, value] : prizes) {
            savedOrder.push_back(key);
        }
    }
    // The flag starts false and is not part of the text, so a true value can come only from this
    // hook.
    void OnAfterLoad() { loaded = true; }
};

// The seat differs from its default, so losing it would show, and the score stays empty. The
// prizes are given out of key order to make the sorting visible.
RoundRecord SampleRecord() {
    RoundRecord record;
    record.roundId = "r-7";
    record.seat = Seat::Aisle;
    record.daubs = {{12, false}, {24, true}};
    record.prizes = {{"coins", 100}, {"balls", 2}};
    return record;
}

TEST(JsonSerializerTest, MembersInDeclarationOrderAndTheThreeForms) {
    JsonSerializer serializer;
    RoundRecord record = SampleRecord();
    // The flags true, false give enum names on a single line. savedOrder is already filled in the
    // text, so the before-save hook runs before the members are written.
    EXPECT_EQ(
        serializer.SerializeToJson(record, true, false),
        R"({"roundId":"r-7","seat":"Aisle","score":null,"daubs":[{"cell":12,"bingo":false},)"
        R"({"cell":24,"bingo":true}],"prizes":{"balls":2,"coins":100},"savedOrder":["balls","coins"]})");
    EXPECT_EQ(record.saves, 1);
    const std::string indented = serializer.SerializeToJson(record);
    // Without flags the text is indented and the seat is its number. The 38 characters are 2 for
    // the brace line, 20 for roundId, 13 for seat and 3 that open the next member.
    EXPECT_EQ(indented.substr(0, 38), "{\n  \"roundId\": \"r-7\",\n  \"seat\": 2,\n  \"");
    // With names off, the text is indented even though the last flag is false.
    EXPECT_EQ(serializer.SerializeToJson(record, false, false), indented);
    EXPECT_THAT(serializer.SerializeToJson(record, true, true), HasSubstr("\n  \"seat\": \"Aisle\",\n"));
    // Each of the four calls above ran the before-save hook once.
    EXPECT_EQ(record.saves, 4);
}

TEST(JsonSerializerTest, ReadsByNameKeepsDefaultsAndRunsTheAfterLoadHook) {
    JsonSerializer serializer;
    // Members are matched by name, so their order in the text does not matter. The unlisted
    // "unknown" is skipped, the null roundId leaves an empty string, and the daub without bingo
    // keeps false.
    const auto record = serializer.DeserializeFromJson<RoundRecord>(
        R"({"seat":"Aisle","score":2.5,"daubs":[{"cell":3}],"unknown":[1,2],"roundId":null})");
    EXPECT_EQ(record.roundId, "");
    EXPECT_EQ(record.seat, Seat::Aisle);
    EXPECT_EQ(record.score, 2.5);
    EXPECT_THAT(record.daubs, ElementsAre(Daub{3, false}));
    EXPECT_TRUE(record.loaded);
    // An enum can also be read from its number.
    EXPECT_EQ(serializer.DeserializeFromJson<RoundRecord>(R"({"seat":1})").seat, Seat::Window);
}

TEST(JsonSerializerTest, TextThatDoesNotFitTheTypeThrowsNamingTheMember) {
    JsonSerializer serializer;
    struct Case {
        const char* text;
        const char* message;
    };
    // The path in a message counts elements from zero, so daubs[1] is the second one, and it is
    // empty for the outermost value. 4294967296 is 2 to the power 32: a whole number, but too
    // large for a 32-bit int.
    const Case cases[] = {
        {R"({"daubs":[{"cell":1},{"cell":"x"}]})", "\"daubs[1].cell\" is string, not a whole number"},
        {R"({"daubs":[{"cell":4294967296}]})", "\"daubs[0].cell\" is out of range"},
        {R"({"seat":"Middle"})", "\"seat\" names no value: Middle"},
        {R"({"prizes":[1]})", "\"prizes\" is array, not an object"},
        {R"([1])", "\"\" is array, not an object"},
    };
    for (const Case& c : cases) {
        try {
            (void)serializer.DeserializeFromJson<RoundRecord>(c.text);
            ADD_FAILURE() << c.text;
        } catch (const JsonSerializationException& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.text;
        }
    }
    // Text that is not JSON at all raises the parser's own exception type, so a caller has two
    // types to handle.
    EXPECT_THROW((void)serializer.DeserializeFromJson<RoundRecord>("{not json"), nlohmann::json::parse_error);
}

class FileStorageTest : public Testing::LogTest {
protected:
    // The base goes first here and last in TearDown, so the storage is used only while the log
    // set-up is in place.
    void SetUp() override {
        Testing::LogTest::SetUp();
        memory = ConfigureMemory();
        storage.Initialize();
    }
    void TearDown() override {
        storage.Dispose();
        Testing::LogTest::TearDown();
    }

    // Spells out the expected location independently of the storage, so that GetFilePath can be
    // checked against it.
    std::filesystem::path StoragePath(std::string_view name) const {
        return directory.Path() / "data" / "storage" / name;
    }

    // Members are built in this order and destroyed in reverse: the paths need the directory, the
    // storage needs the paths, and the storage is gone before its directory.
    Core::TempDirectory directory;
    std::shared_ptr<Engine::DataPaths> paths =
        std::make_shared<Engine::DataPaths>(directory.Path() / "data", directory.Path() / "assets");
    FileStorage storage{std::make_shared<JsonSerializer>(), paths};
    std::shared_ptr<Logging::MemoryAppender> memory;
    Framework::LogCapture console;
};

// A load is not echoed: what a player's files hold stays out of the console and the log file.
TEST_F(FileStorageTest, RoundTripRunsBothHooks) {
    EXPECT_TRUE(std::filesystem::is_directory(storage.GetDirectoryPath()));
    RoundRecord record = SampleRecord();
    storage.Store("ClientRoundData", record);
    EXPECT_EQ(record.saves, 1);
    EXPECT_TRUE(Engine::Files::FileExists(StoragePath("ClientRoundData")));
    EXPECT_EQ(storage.GetFilePath("ClientRoundData"), StoragePath("ClientRoundData"));

    const auto loaded = storage.Load<RoundRecord>("ClientRoundData");
    // Stops the test if nothing was loaded, because the lines below look inside the optional.
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->loaded);
    EXPECT_EQ(loaded->roundId, "r-7");
    EXPECT_EQ(loaded->seat, Seat::Aisle);
    EXPECT_EQ(loaded->daubs, record.daubs);
    EXPECT_EQ(loaded->prizes, record.prizes);
    EXPECT_THAT(loaded->savedOrder, ElementsAre("balls", "coins"));  // written by the before-save hook
    EXPECT_FALSE(console.Contains(Framework::ConsoleLevel::Log, "r-7"));
    EXPECT_TRUE(memory->Texts().empty());
}

// An absent file and an empty name both count as nothing stored: no value and no log line, unlike
// the refused names further down, which are logged.
TEST_F(FileStorageTest, MissingNamesGiveNothingAndLogNothing) {
    EXPECT_EQ(storage.Load<RoundRecord>("FriendSystemSaveData"), std::nullopt);
    EXPECT_EQ(storage.Load<RoundRecord>(""), std::nullopt);
    EXPECT_EQ(storage.TryLoadFromFile(""), std::nullopt);
    EXPECT_TRUE(memory->Texts().empty());
}

TEST_F(FileStorageTest, ADamagedFileIsLoggedAndKeptAside) {
    // The text breaks off after the colon, so parsing fails. Loading then moves the file aside
    // with its bytes unchanged, which frees the name for a new save.
    Engine::Files::WriteAllText(StoragePath("FeaturesUnlockStepListKey"), "{\"roundId\": ");
    EXPECT_EQ(storage.Load<RoundRecord>("FeaturesUnlockStepListKey"), std::nullopt);
    EXPECT_THAT(memory->Texts(),
                ElementsAre("ERROR|default|The storage file \"FeaturesUnlockStepListKey\" is "
                            "damaged; it was moved to \"FeaturesUnlockStepListKey.damaged\""));
    EXPECT_EQ(Engine::Files::ReadAllText(StoragePath("FeaturesUnlockStepListKey.damaged")), "{\"roundId\": ");
    EXPECT_FALSE(Engine::Files::FileExists(StoragePath("FeaturesUnlockStepListKey")));

    // A text of the wrong shape is damaged too; the earlier copy stays.
    Engine::Files::WriteAllText(StoragePath("FeaturesUnlockStepListKey"), R"({"daubs": 5})");
    // This text is valid JSON, but daubs is a number instead of a list. As ".damaged" is taken,
    // the second copy gets the suffix "-2" and the first is not overwritten.
    EXPECT_EQ(storage.Load<RoundRecord>("FeaturesUnlockStepListKey"), std::nullopt);
    EXPECT_TRUE(Engine::Files::FileExists(StoragePath("FeaturesUnlockStepListKey.damaged-2")));
    EXPECT_EQ(Engine::Files::ReadAllText(StoragePath("FeaturesUnlockStepListKey.damaged")), "{\"roundId\": ");
}

TEST_F(FileStorageTest, FailedWritesAreLoggedAndLeaveTheOldFile) {
    RoundRecord record = SampleRecord();
    storage.Store("ClientRoundData", record);
    const std::string before = Engine::Files::ReadAllText(StoragePath("ClientRoundData"));

    record.roundId = "r-\xff";  // not UTF-8: JSON cannot hold it
    storage.Store("ClientRoundData", record);
    // One line in total: the first store logged nothing, and the second failed while making the
    // text, before the old file was touched.
    EXPECT_THAT(memory->Texts(), ElementsAre("ERROR|default|Cannot serialize \"ClientRoundData\""));
    EXPECT_EQ(Engine::Files::ReadAllText(StoragePath("ClientRoundData")), before);

    // A folder that cannot be written to (the super-user writes anyway, so only others see the refusal).
    if (::geteuid() != 0) {
        memory->Clear();
        record.roundId = "r-8";
        // Without write permission on the folder, no entry in it can be created, renamed or
        // removed, though its files can still be read.
        std::filesystem::permissions(storage.GetDirectoryPath(),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        storage.Store("ClientRoundData", record);
        // Put back before the checks, since files in a read-only folder cannot be deleted.
        std::filesystem::permissions(storage.GetDirectoryPath(), std::filesystem::perms::owner_all);
        EXPECT_THAT(memory->Texts(), ElementsAre("ERROR|default|Cannot store \"ClientRoundData\""));
        EXPECT_EQ(Engine::Files::ReadAllText(StoragePath("ClientRoundData")), before);
    }
    EXPECT_EQ(storage.Load<RoundRecord>("ClientRoundData")->roundId, "r-7");
}

TEST_F(FileStorageTest, AWriteIntoAMissingFolderIsLogged) {
    // The folder goes away after Initialize, and Store does not create it again: the failure is
    // logged and the call returns normally.
    std::filesystem::remove_all(storage.GetDirectoryPath());
    RoundRecord record = SampleRecord();
    storage.Store("ClientRoundData", record);
    EXPECT_THAT(memory->Texts(), ElementsAre("ERROR|default|Cannot store \"ClientRoundData\""));
}

TEST_F(FileStorageTest, ANameThatWouldLeaveTheFolderIsRefused) {
    // Lies one level above the storage folder, exactly where "../outside" leads. It is a valid
    // record, so a load that got through would return a value.
    Engine::Files::WriteAllText(directory.Path() / "data" / "outside", "{\"roundId\":\"kept\"}");
    RoundRecord record = SampleRecord();
    // The names climb out directly, replace the folder (joining an absolute path drops the left
    // side), or go down first and then climb: "a/../../outside" reduces to "../outside".
    for (const char* name : {"../outside", "/tmp/outside", "a/../../outside"}) {
        // Cleared for each name, so the list holds just two equal lines, one from Store and one
        // from Load.
        memory->Clear();
        storage.Store(name, record);
        EXPECT_EQ(storage.Load<RoundRecord>(name), std::nullopt);
        EXPECT_THAT(
            memory->Texts(),
            ElementsAre("ERROR|default|The storage file name \"" + std::string(name) + "\" is refused",
                        "ERROR|default|The storage file name \"" + std::string(name) + "\" is refused"));
    }
    EXPECT_EQ(Engine::Files::ReadAllText(directory.Path() / "data" / "outside"), "{\"roundId\":\"kept\"}");
}

}  // namespace
}  // namespace Tovak::Framework
