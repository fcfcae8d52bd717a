/*
 * Checks how the chosen card multiplier moves through its table, which values are open to the
 * player and what is saved between runs. The table lives in the global server-driven
 * configuration, while the level, the saved text and the current room come from fakes that the
 * fixture owns. Start builds a service over those fakes, so starting again within one test acts
 * like a new run on the same saved data. A table or level that should decide the start position
 * has to be set before Start. The value lookups and the win celebrations are static and need no
 * service.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bingo/MultiplierCardsService.h"
#include "framework/Config.h"
#include "framework/ServerDrivenConfig.h"
#include "framework/contracts/AudioItem.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "protocol/common/MultiplierConfigItem.pb.h"

namespace Tovak::BingoClient {

namespace {

class MultiplierCardsServiceTest : public ::testing::Test {
protected:
    // A test that uses nothing but the static lookups never calls Start, so there may be no
    // service to dispose. The configuration is global, and a table left in it would reach the next
    // test.
    void TearDown() override {
        if (service) {
            service->Dispose();
        }
        Framework::Config::ResetToDefaults();
    }
    // The table of the values, each unlocked at level 5 times its position.
    static void SetTable(std::initializer_list<int> values, int pullTokens = 0) {
        std::vector<Api::MultiplierConfigItem> table;
        int position = 0;
        for (int value : values) {
            Api::MultiplierConfigItem item;
            item.set_multiplier(value);
            // The increment happens here, so the lines below already see the next position. For
            // {1, 2, 5} the unlock levels are 0, 5 and 10.
            item.set_unlock_level(5 * position++);
            item.set_pull_tokens_reward(pullTokens * value);
            // Subtracting one undoes the increment above, so the third entry gets win type 2.
            // Types stop at 7 however long the table is.
            item.set_win_type(static_cast<Api::MultiplierWinType>(std::min(position - 1, 7)));
            table.push_back(item);
        }
        Framework::ServerDriven().MultipliersCardsItems = table;
    }
    void Start() {
        service = std::make_shared<MultiplierCardsService>(storage, inventory, application);
        service->Initialize();
        // Counting starts after Initialize, so anything raised while loading the saved data is
        // left out and tests can compare exact numbers.
        changes = 0;
        changed_ = service->MultiplierChanged().Connect([this] { ++changes; });
    }
    MultiplierUserData Stored() const {
        // A missing key makes at() throw, so calling this also proves that the service has saved
        // something.
        return nlohmann::json::parse(storage->texts.at("NeedToShowMultiplierData")).get<MultiplierUserData>();
    }
    void EnterRoom(std::string name) {
        // The room is set before the state, so whatever reacts to entering the game finds the new
        // room. One name fills both text fields, which means these tests do not show which of them
        // ends up as the saved RoomName.
        application->currentRoomGame = Framework::ShowGameModel{name, name, Api::game_type_regular};
        application->SetState(Framework::ApplicationState::Game);
    }

    std::shared_ptr<Framework::FakeKeyValueStorage> storage =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<MultiplierCardsService> service;
    int changes = 0;

private:
    Core::EventConnection changed_;
};

TEST_F(MultiplierCardsServiceTest, TheBuiltInTableOfOneEntryIsTheFeatureOff) {
    Start();
    EXPECT_FALSE(service->FeatureIsOn());
    EXPECT_EQ(service->FeatureUnlockLevel(), 0);
    EXPECT_FALSE(service->IsFeatureLocked());
    EXPECT_EQ(service->CurrentMultiplier().name(), "x1");
    // The stored default position 1 is clamped to the table.
    EXPECT_EQ(service->CurrentMultiplierIndex(), 0);
    // With a single entry there is nowhere to go, so a step up has to stay at 0 and not run past
    // the table.
    service->ChangeMultiplier(true);
    EXPECT_EQ(service->CurrentMultiplierIndex(), 0);
}

TEST_F(MultiplierCardsServiceTest, TheOpenRangeFollowsTheDisabledValues) {
    struct Row {
        std::vector<int> disabled;
        int position;
        int first;
        int last;
        int positionAfter;
        bool openNow;
    };
    // In {1, 2, 3, 5, 10}, disabling 3 ends the range just before it, at index 1, and pulls the
    // position down from 4. Disabling 1 moves the start to index 1 and pushes the position up from
    // 0. Disabling 2 leaves the range whole and the position at 1, which then merely reports that
    // it is not open now.
    const std::vector<Row> rows{
        {{3}, 4, 0, 1, 1, true},
        {{1}, 0, 1, 4, 1, true},
        {{2}, 1, 0, 4, 1, false},
        {{}, 4, 0, 4, 4, true},
    };
    SetTable({1, 2, 3, 5, 10});
    // The last of the five entries unlocks at level 20, so at 50 no limit here comes from the
    // level.
    inventory->level.SetValue(50);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.disabled.empty() ? "none" : std::to_string(row.disabled[0]));
        Start();
        // The storage is shared by all rows, so the start position may depend on the row before.
        // Walking in either direction reaches the wanted index from wherever the service begins.
        // An index that cannot be reached would make these loops run forever.
        while (service->CurrentMultiplierIndex() < row.position) {
            service->ChangeMultiplier(true);
        }
        while (service->CurrentMultiplierIndex() > row.position) {
            service->ChangeMultiplier(false);
        }
        // Applied after the walk, so that this call itself has to correct the position.
        service->SetDisabledMultipliers(row.disabled);
        EXPECT_EQ(service->FirstAvailableMultiplier(), row.first);
        EXPECT_EQ(service->LastAvailableMultiplier(), row.last);
        EXPECT_EQ(service->CurrentMultiplierIndex(), row.positionAfter);
        EXPECT_EQ(service->IsCurrentOpenNow(), row.openNow);
        // The upper value is the end of the open range, not of the table: in the first row index 1
        // counts as upper although the table goes on to 4.
        EXPECT_EQ(service->IsUpperValue(), row.positionAfter == row.last);
        service->Dispose();
    }
}

TEST_F(MultiplierCardsServiceTest, AnEmptyDisabledListRaisesOnlyWhenTheRangeWidens) {
    SetTable({1, 2, 3, 5, 10});
    Start();
    service->SetDisabledMultipliers({3});
    changes = 0;
    // The first empty list lifts the limit set by 3 and raises. The second finds the range already
    // whole and stays silent.
    service->SetDisabledMultipliers({});
    service->SetDisabledMultipliers({});
    EXPECT_EQ(changes, 1);
    // At the table's top, a step up keeps the position and still saves and raises.
    inventory->level.SetValue(50);
    // Four steps are enough to reach index 4 from the bottom, so at least two of the six are taken
    // at the top.
    for (int step = 0; step < 6; ++step) {
        service->ChangeMultiplier(true);
    }
    EXPECT_EQ(service->CurrentMultiplierIndex(), 4);
    // One raise from the widened range plus six from the steps. The level change in between adds
    // none.
    EXPECT_EQ(changes, 7);
}

TEST_F(MultiplierCardsServiceTest, TheStartPositionDependsOnTheLevel) {
    SetTable({1, 2, 3});
    // The second entry unlocks at 5, so level 4 starts at index 0 with the feature locked, and
    // level 5 starts at index 1 with it unlocked.
    for (const auto& [level, position] : {std::pair{4, 0}, std::pair{5, 1}}) {
        inventory->level.SetValue(level);
        // Removes what the previous pass may have saved, so that the level alone decides the
        // start.
        storage->texts.clear();
        Start();
        EXPECT_EQ(service->CurrentMultiplierIndex(), position) << level;
        EXPECT_EQ(service->IsFeatureLocked(), level < 5);
        service->Dispose();
    }
}

TEST_F(MultiplierCardsServiceTest, EachRoomKeepsItsPositionAndARestoreIsClamped) {
    SetTable({1, 2, 3, 5, 10});
    inventory->level.SetValue(50);
    Start();
    EnterRoom("Room A");
    for (int step = 0; step < 3; ++step) {
        service->ChangeMultiplier(true);
    }
    EnterRoom("Room B");
    EXPECT_EQ(service->CurrentMultiplierIndex(), 0);
    EnterRoom("Room A");
    EXPECT_EQ(service->CurrentMultiplierIndex(), 3);
    // Room B was entered but never stepped in, so it has no entry. Room A's 3 is kept in its own
    // entry, while the general LastChosenMultiplierIndex remains 1.
    const MultiplierUserData stored = Stored();
    ASSERT_EQ(stored.SavedMultipliers.size(), 1u);
    EXPECT_EQ(stored.SavedMultipliers[0].RoomName, "Room A");
    EXPECT_EQ(stored.SavedMultipliers[0].LastChosenMultiplierIndex, 3);
    // The stored format, field by field.
    EXPECT_EQ(nlohmann::json::parse(storage->texts.at("NeedToShowMultiplierData")),
              nlohmann::json::parse(
                  R"({"IsNeedToShowTutorial":true,"AlreadyShowedAnimation":[1],)"
                  R"("LastChosenMultiplierIndex":1,)"
                  R"("SavedMultipliers":[{"RoomName":"Room A","LastChosenMultiplierIndex":3}]})"));

    // A table that shrank since.
    SetTable({1, 2});
    // Room A still has index 3 saved. Entering it again is what triggers the restore, and with two
    // entries left the index is cut to 1.
    EnterRoom("Room A");
    EXPECT_EQ(service->CurrentMultiplierIndex(), 1);
    EXPECT_EQ(service->CurrentMultiplier().multiplier(), 2);
}

TEST_F(MultiplierCardsServiceTest, SavingInTheLobbyLeavesTheRoomsAlone) {
    SetTable({1, 2, 3});
    inventory->level.SetValue(50);
    Start();
    application->SetState(Framework::ApplicationState::Lobby);
    // The step is still saved in the lobby, or Stored would throw. It just adds no entry for a
    // room.
    service->ChangeMultiplier(true);
    EXPECT_TRUE(Stored().SavedMultipliers.empty());
}

TEST_F(MultiplierCardsServiceTest, AnUnknownHardSetValueKeepsThePosition) {
    SetTable({1, 2, 3});
    inventory->level.SetValue(50);
    Start();
    service->MultiplierHardSet(3);
    EXPECT_EQ(service->CurrentMultiplierIndex(), 2);
    service->MultiplierHardSet(7);
    EXPECT_EQ(service->CurrentMultiplierIndex(), 2);
    EXPECT_EQ(service->CurrentMultiplier().multiplier(), 3);
    // The unknown value 7 leaves the index alone but raises like the known one, which gives two
    // changes.
    EXPECT_EQ(changes, 2);
}

TEST_F(MultiplierCardsServiceTest, TheAnimationFlagIsFalseOnceARun) {
    Start();
    EXPECT_FALSE(service->IsAnimationShowed());
    EXPECT_TRUE(service->IsAnimationShowed());
    service->Dispose();
    // The new service reads the same storage and answers true on its first call, so rebuilding the
    // service does not bring the false answer back.
    Start();
    EXPECT_TRUE(service->IsAnimationShowed());
}

TEST_F(MultiplierCardsServiceTest, LookupsByValue) {
    SetTable({1, 2, 5}, 10);
    // Tokens are ten times the value for entries in the table. A value between two entries, such
    // as 3, gives 0 and not its neighbour's amount, and so do 0 and -1.
    for (const auto& [value, tokens] :
         {std::pair{-1, 0}, std::pair{0, 0}, std::pair{2, 20}, std::pair{3, 0}, std::pair{5, 50}}) {
        EXPECT_EQ(MultiplierCardsService::GetTokensAmountForMultiplier(value), tokens) << value;
    }
    ASSERT_NE(MultiplierCardsService::FindByValue(5), nullptr);
    EXPECT_EQ(MultiplierCardsService::FindByValue(5)->unlock_level(), 10);
}

TEST_F(MultiplierCardsServiceTest, TheWinTypeTable) {
    using Framework::AudioItem;
    struct Row {
        int winType;
        std::optional<AudioItem> sound;
        std::optional<AudioItem> voice;
        double delay;
    };
    // Types 0 and 8 lie outside the celebrated range and give neither sound nor voice. From 4
    // upwards the sound stays the same and the voice alone tells the tiers apart, with a delay for
    // 6 and 7.
    const std::vector<Row> rows{
        {0, std::nullopt, std::nullopt, 0},
        {1, AudioItem::BigWinSound, AudioItem::VOBigWin, 0},
        {2, AudioItem::MegaWinSound, AudioItem::VOMegaWin, 0},
        {3, AudioItem::EpicWinSound, AudioItem::VOEpicWin, 0},
        {4, AudioItem::LegendaryWinSound, AudioItem::VOLegendaryWin, 0},
        {5, AudioItem::LegendaryWinSound, AudioItem::VOLudicrousWin, 0},
        {6, AudioItem::LegendaryWinSound, AudioItem::VOMonumentalWin, 1.6},
        {7, AudioItem::LegendaryWinSound, AudioItem::VOUltimateWin, 1.6},
        {8, std::nullopt, std::nullopt, 0},
    };
    for (const Row& row : rows) {
        const MultiplierWinCelebration celebration = MultiplierCardsService::GetWinCelebration(row.winType);
        EXPECT_EQ(celebration.Sound, row.sound) << row.winType;
        EXPECT_EQ(celebration.Voice, row.voice) << row.winType;
        EXPECT_EQ(celebration.VoiceDelaySeconds, row.delay) << row.winType;
    }
}

TEST_F(MultiplierCardsServiceTest, InvokeBigWinRaisesTheCurrentEntrysTier) {
    SetTable({1, 2, 3});
    inventory->level.SetValue(50);
    Start();
    std::vector<Api::MultiplierWinType> raised;
    auto connection = service->MultiplierWinTriggered().Connect(
        [&](Api::MultiplierWinType type) { raised.push_back(type); });
    // Value 3 is the third entry, to which SetTable gave win type 2, the mega tier expected below.
    // InvokeBigWin takes no argument, so the position has to be set first.
    service->MultiplierHardSet(3);
    service->InvokeBigWin();
    EXPECT_THAT(raised, ::testing::ElementsAre(Api::multiplier_win_type_mega));
}

}  // namespace
}  // namespace Tovak::BingoClient
