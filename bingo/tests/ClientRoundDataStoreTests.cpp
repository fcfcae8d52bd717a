/*
 * Exercises the store that keeps a player's daubs and booster progress per round in one JSON file,
 * so they can be put back when the round is joined again. A save goes into entries held in memory
 * and reaches the file at a flush. A restore finds the entry by player and round, then copies its
 * state onto the joined cards by card id. The tests use real file storage in a temporary directory
 * and a test clock, which makes expiry and lock times exact.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bingo/CardViewModel.h"
#include "bingo/ClientRoundData.h"
#include "bingo/ClientRoundDataStore.h"
#include "bingo/testing/CardBuilders.h"
#include "framework/Config.h"
#include "framework/logging/testing/LogCapture.h"
#include "framework/storage/FileStorage.h"
#include "framework/storage/JsonSerializer.h"
#include "platform/core/TestDriver.h"
#include "platform/core/testing/TempDirectory.h"

namespace Tovak::BingoClient {
namespace {

using Core::DateTime;
using Core::TimeSpan;
using Testing::Bits;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Gives a test its own directory, storage, clock and store. Members are built in declaration
// order, which matters here: storage takes its paths from directory, and store takes both storage
// and the driver's clock.
class ClientRoundDataTest : public ::testing::Test {
protected:
    void SetUp() override { storage->Initialize(); }
    // The Config values are static and would carry over into later tests, so the ones changed by
    // the lock test are put back here.
    void TearDown() override {
        storage->Dispose();
        Framework::Config::DiffServerTimeToLocal = TimeSpan::Zero();
        Framework::Config::UseServerTime = false;
    }

    std::shared_ptr<CardViewModel> Card(std::string cardId, Api::CardState state = Api::playable) {
        Api::Card card = Testing::LargeCard(std::move(cardId));
        card.set_card_state(state);
        return std::make_shared<CardViewModel>(card);
    }

    DateTime Now() { return driver.Clock().UtcNow(); }
    void Advance(TimeSpan span) { driver.Clock().Advance(span); }
    std::filesystem::path FilePath() const { return directory.Path() / "storage" / "ClientRoundData"; }
    // The file as the store's held saves leave it once written.
    std::vector<ClientRoundData> Stored() {
        store.Flush();
        return storage->Load<std::vector<ClientRoundData>>("ClientRoundData")
            .value_or(std::vector<ClientRoundData>{});
    }
    // Joins as round-1 whatever was saved, so a test that wants a match must save under that id.
    // The ids of cards reported through the callback collect in updated.
    std::optional<ClientRoundDataStore::BoosterProgress> Restore(
        const std::vector<std::shared_ptr<CardViewModel>>& cards, std::string player = "player-1") {
        return store.LoadFromClientRoundData(
            player, "round-1", cards, [this](CardViewModel& card) { updated.push_back(card.CardId()); });
    }

    Framework::LogCapture console;
    Core::TestDriver driver;
    Core::TempDirectory directory;
    std::shared_ptr<Framework::FileStorage> storage = std::make_shared<Framework::FileStorage>(
        std::make_shared<Framework::JsonSerializer>(),
        std::make_shared<Engine::DataPaths>(directory.Path(), directory.Path() / "assets"));
    ClientRoundDataStore store{storage, driver.Clock()};
    std::vector<std::string> updated;
};

// Compares the written bytes with a golden file, so a change of field order or time format shows
// up. The locked card fills the three daub masks and the server end time; the plain one shows how
// unset values are stored.
TEST_F(ClientRoundDataTest, OneSaveMatchesTheStoredFormat) {
    auto locked = Card("card-1", Api::bad_bingo);
    locked->Daubs() = Bits(25, {0, 6, 12, 24});
    locked->ConsumedDaubs() = Bits(25, {0, 6});
    locked->HintedDaubs() = Bits(25, {6});
    locked->SetTimeoutServerTime("2024-01-01T00:00:40.000Z");
    auto plain = Card("card-2");

    store.SaveToClientRoundData("player-1", "round-1", {locked, plain}, {7, DateTime::MinValue()});
    store.Flush();

    EXPECT_EQ(ReadFile(FilePath()), ReadFile(BINGO_TEST_DATA "/ClientRoundData.golden"));
}

// Player and round together identify an entry: the second save of player-1 replaces the first,
// cards included, while player-2 gets an entry of its own.
TEST_F(ClientRoundDataTest, SavesOfARoundKeepOneEntry) {
    auto card = Card("card-1");
    card->Daubs() = Bits(25, {3});
    store.SaveToClientRoundData("player-1", "round-1", {card}, {1, DateTime::MinValue()});
    Advance(TimeSpan::FromMinutes(10));
    card->Daubs() = Bits(25, {3, 4});
    const DateTime coolDownEnd(2024, 1, 1, 0, 10, 30, 250, Core::DateTimeKind::Utc);
    store.SaveToClientRoundData("player-1", "round-1", {card, Card("card-2")}, {2, coolDownEnd});
    // Another player's save of the same round sits beside it.
    store.SaveToClientRoundData("player-2", "round-1", {}, {0, DateTime::MinValue()});

    const std::vector<ClientRoundData> stored = Stored();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].UserId, "player-1");
    // The clock starts at 00:00, so the second save falls at 00:10 and its hour ends at 01:10. The
    // expiry moves with the newer save instead of staying at 01:00.
    EXPECT_EQ(stored[0].ExpireTime, "2024-01-01T01:10:00.0000000Z");
    EXPECT_EQ(stored[0].DaubsDoneForBooster, 2);
    EXPECT_EQ(stored[0].BoosterCoolDownEndTime, "2024-01-01T00:10:30.250Z");
    ASSERT_EQ(stored[0].ClientCards.size(), 2u);
    EXPECT_EQ(stored[0].ClientCards[0].BinaryDaubs, Testing::Mask({3, 4}));
    EXPECT_EQ(stored[1].UserId, "player-2");
}

// The file is read once: later saves write the entries the store holds without reading it back, so a file
// changed behind the store's back is neither read nor set aside as damaged.
TEST_F(ClientRoundDataTest, SavesWriteWhatTheStoreHoldsWithoutReadingTheFileAgain) {
    auto card = Card("card-1");
    store.SaveToClientRoundData("player-1", "round-1", {card}, {});
    store.Flush();
    std::ofstream(FilePath()) << "not JSON";
    // The mask changes in each pass, so the final check for bit 2 proves that the last save
    // reached the file and replaced the text written above.
    for (int daub = 0; daub < 3; ++daub) {
        card->Daubs() = Bits(25, {daub});
        store.SaveToClientRoundData("player-1", "round-1", {card}, {});
        store.Flush();
    }
    store.Flush();
    const std::vector<ClientRoundData> stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].ClientCards.at(0).BinaryDaubs, Testing::Mask({2}));
    EXPECT_FALSE(std::filesystem::exists(FilePath().string() + ".damaged"));
}

TEST_F(ClientRoundDataTest, EntriesExpireAnHourAfterTheirLastSave) {
    const auto save = [this](std::string round) {
        store.SaveToClientRoundData("player-1", round, {Card("card-1")}, {});
    };
    // Saves at minutes 0, 1 and 2 and a 59 minute wait put the clock at 61, so the entries are 61,
    // 60 and 59 minutes old. The one at exactly 60 goes too: an entry lives while its expiry is
    // still ahead.
    save("saved-61-minutes-ago");
    Advance(TimeSpan::FromMinutes(1));
    save("saved-60-minutes-ago");
    Advance(TimeSpan::FromMinutes(1));
    save("round-1");
    Advance(TimeSpan::FromMinutes(59));

    store.ClearOldClientRoundData();

    const std::vector<ClientRoundData> stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].RoundId, "round-1");
    EXPECT_TRUE(Restore({Card("card-1")}).has_value());
}

// With no entries to drop there is nothing to save, so clearing must not create the file.
TEST_F(ClientRoundDataTest, ClearingAnEmptyOrMissingFileWritesNothing) {
    store.ClearOldClientRoundData();
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
}

TEST_F(ClientRoundDataTest, RestoresTheDaubsOfTheCardsTheRoundHolds) {
    auto saved = Card("card-1");
    saved->Daubs() = Bits(25, {1, 2, 12});
    saved->ConsumedDaubs() = Bits(25, {1, 2});
    saved->HintedDaubs() = Bits(25, {2});
    auto gone = Card("card-gone");
    gone->Daubs() = Bits(25, {5});
    const DateTime coolDownEnd(2024, 1, 1, 0, 0, 20, Core::DateTimeKind::Utc);
    store.SaveToClientRoundData("player-1", "round-1", {saved, gone}, {4, coolDownEnd});

    auto card = Card("card-1");
    auto unsaved = Card("card-new");
    // The unsaved card comes first here, so matching by position would give it the daubs of
    // card-1. The stored card-gone has no joined card and is passed over.
    const auto progress = Restore({unsaved, card});

    ASSERT_TRUE(progress.has_value());
    EXPECT_EQ(progress->daubsDoneForBooster, 4);
    EXPECT_EQ(progress->boosterCoolDownEndTime, coolDownEnd);
    EXPECT_EQ(card->Daubs(), Bits(25, {1, 2, 12}));
    EXPECT_EQ(card->ConsumedDaubs(), Bits(25, {1, 2}));
    // Daub 1 was made without auto-daub: its hint bit comes back clear.
    EXPECT_EQ(card->HintedDaubs(), Bits(25, {2}));
    EXPECT_EQ(unsaved->Daubs(), Api::BitArray(25));
    EXPECT_TRUE(updated.empty());
}

TEST_F(ClientRoundDataTest, AnotherPlayersEntryIsNotRestored) {
    auto saved = Card("card-1");
    saved->Daubs() = Bits(25, {1});
    store.SaveToClientRoundData("player-1", "round-1", {saved}, {3, DateTime::MinValue()});

    auto card = Card("card-1");
    EXPECT_FALSE(Restore({card}, "player-2").has_value());
    EXPECT_EQ(card->Daubs(), Api::BitArray(25));
}

TEST_F(ClientRoundDataTest, LocksRestartFromTheServersEnd) {
    // The server's clock runs 10 s ahead of the device's.
    Framework::Config::UseServerTime = true;
    Framework::Config::DiffServerTimeToLocal = TimeSpan::FromSeconds(10);
    // The ends are in server time, so the time left must be measured from Now() + 10 s. Measured
    // against the device's clock, end(40) would come out as 50 s.
    const DateTime serverNow = Now() + TimeSpan::FromSeconds(10);
    const auto end = [&](double seconds) {
        return (serverNow + TimeSpan::FromSeconds(seconds)).ToIsoString();
    };
    struct Case {
        std::string cardId;
        Api::CardState state;
        std::optional<std::string> end;
        TimeSpan restored;
    };
    // The last column is the lock time left on joining. It is rounded up to whole seconds, 2.2 s
    // to 3, and an end 5 s in the past still gives a lock of 1 s. A missing end gives zero.
    const std::vector<Case> cases = {
        {"in-40-s", Api::bad_bingo, end(40), TimeSpan::FromSeconds(40)},
        {"ended-5-s-ago", Api::bad_bingo, end(-5), TimeSpan::FromSeconds(1)},
        {"in-60-s", Api::bad_bingo, end(60), TimeSpan::FromSeconds(60)},
        {"in-2.2-s", Api::bad_bingo, end(2.2), TimeSpan::FromSeconds(3)},
        {"no-end", Api::bad_bingo, std::nullopt, TimeSpan::Zero()},
        {"empty-end", Api::bad_bingo, "", TimeSpan::Zero()},
        {"playable", Api::playable, end(40), TimeSpan::Zero()},
    };
    std::vector<std::shared_ptr<CardViewModel>> saved;
    std::vector<std::shared_ptr<CardViewModel>> joined;
    for (const Case& test : cases) {
        // Saved cards are playable here; whether a lock restarts depends on the state of the
        // joined card. Hence the playable row ends with zero although an end was stored for it.
        saved.push_back(Card(test.cardId));
        saved.back()->SetTimeoutServerTime(test.end.value_or(""));
        joined.push_back(Card(test.cardId, test.state));
    }
    store.SaveToClientRoundData("player-1", "round-1", saved, {});

    ASSERT_TRUE(Restore(joined).has_value());

    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(joined[i]->BingoTimeout(), cases[i].restored) << cases[i].cardId;
        EXPECT_EQ(joined[i]->CardState(), cases[i].state) << cases[i].cardId;
    }
    EXPECT_EQ(joined[0]->TimeoutServerTime(), end(40));
    // The locks without an end stay locked, with the service told at once.
    EXPECT_EQ(updated, (std::vector<std::string>{"no-end", "empty-end"}));

    // Just past the 1 s lock, while the 40 s lock still holds. After 60 s more, at 61.05 s, the
    // longest timed lock is over too, and a lock without an end remains.
    driver.RunFor(TimeSpan::FromSeconds(1.05));
    EXPECT_EQ(joined[1]->CardState(), Api::playable);
    EXPECT_EQ(joined[0]->CardState(), Api::bad_bingo);
    EXPECT_EQ(updated, (std::vector<std::string>{"no-end", "empty-end", "ended-5-s-ago"}));
    driver.RunFor(TimeSpan::FromSeconds(60));
    for (std::size_t i : {0u, 2u, 3u}) {
        EXPECT_EQ(joined[i]->CardState(), Api::playable) << cases[i].cardId;
    }
    EXPECT_EQ(joined[4]->CardState(), Api::bad_bingo);
}

TEST_F(ClientRoundDataTest, ACardThatFailsEndsTheRestoreOfTheCardsAfterIt) {
    auto first = Card("first");
    first->Daubs() = Bits(25, {1});
    auto broken = Card("broken");
    broken->Daubs() = Bits(25, {2});
    // This text is no date. The joined card is bad_bingo, so the restore has to read it and fails
    // there.
    broken->SetTimeoutServerTime("in a minute");
    auto last = Card("last");
    last->Daubs() = Bits(25, {3});
    store.SaveToClientRoundData("player-1", "round-1", {first, broken, last}, {5, DateTime::MinValue()});

    std::vector<std::shared_ptr<CardViewModel>> joined = {Card("first"), Card("broken", Api::bad_bingo),
                                                          Card("last")};
    const auto progress = Restore(joined);

    EXPECT_EQ(joined[0]->Daubs(), Bits(25, {1}));
    // Daubs are copied before the lock is restored, so the failing card still gets its own. The
    // booster progress belongs to the round and is returned regardless.
    EXPECT_EQ(joined[1]->Daubs(), Bits(25, {2}));
    EXPECT_EQ(joined[2]->Daubs(), Api::BitArray(25));
    EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Error, "cannot restore card broken"));
    ASSERT_TRUE(progress.has_value());
    EXPECT_EQ(progress->daubsDoneForBooster, 5);
}

TEST_F(ClientRoundDataTest, UnreadableTimesAreLoggedAndCountAsNone) {
    std::vector<ClientRoundData> list(2);
    list[0].UserId = "player-1";
    list[0].RoundId = "round-1";
    list[0].ExpireTime = (Now() + TimeSpan::FromMinutes(5)).ToRoundTripString();
    list[0].BoosterCoolDownEndTime = "soon";
    list[1].UserId = "player-1";
    list[1].RoundId = "round-2";
    list[1].ExpireTime = "never";
    // Written straight to storage to plant times that cannot be parsed. It must come before the
    // first call on store, which reads the file once and then keeps its entries.
    storage->Store("ClientRoundData", list);

    // Booster progress is returned even when no cards are passed. The unreadable cool-down becomes
    // DateTime::MinValue(), which stands for none.
    const auto progress = Restore({});
    ASSERT_TRUE(progress.has_value());
    EXPECT_EQ(progress->boosterCoolDownEndTime, DateTime::MinValue());
    EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Warning, "BoosterCoolDownEndTime \"soon\""));

    store.ClearOldClientRoundData();
    // The entry for round-1 still has five minutes left; round-2 is dropped because an expiry that
    // cannot be read counts as passed.
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Warning, "ExpireTime \"never\""));
}

TEST_F(ClientRoundDataTest, AnUnreadableFileIsStartedAfresh) {
    std::filesystem::create_directories(FilePath().parent_path());
    // Valid JSON of the wrong shape, an object where a list is expected: the restore finds nothing
    // and the next save begins a new list.
    std::ofstream(FilePath()) << "{\"not\": \"a list\"}";
    EXPECT_FALSE(Restore({Card("card-1")}).has_value());
    store.SaveToClientRoundData("player-1", "round-1", {Card("card-1")}, {});
    EXPECT_EQ(Stored().size(), 1u);
}

}  // namespace
}  // namespace Tovak::BingoClient
