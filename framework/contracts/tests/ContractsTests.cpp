// Every contract and fake compiles on its own include line, and the typed storage helpers work.
#include "framework/contracts/ApiTypes.h"
#include "framework/contracts/ApplicationState.h"
#include "framework/contracts/FeaturesUnlockSteps.h"
#include "framework/contracts/GenericErrorPopupId.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IAppsFlyerService.h"
#include "framework/contracts/IClosable.h"
#include "framework/contracts/IClosableManagerViewModel.h"
#include "framework/contracts/IControlMinigame.h"
#include "framework/contracts/ICrashlyticsService.h"
#include "framework/contracts/IFacebookService.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IGoogleSignInService.h"
#include "framework/contracts/IHttpApiRequestService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/contracts/ILoadingScreenService.h"
#include "framework/contracts/ILocalNotificationService.h"
#include "framework/contracts/IMiniGameContainerService.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/contracts/IPushNotificationService.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/contracts/IUnlockablesService.h"
#include "framework/contracts/LocalNotification.h"
#include "framework/contracts/MiniGameState.h"
#include "framework/contracts/TutorialState.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeClosableManagerViewModel.h"
#include "framework/contracts/testing/FakeControlMinigame.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeHttpApiRequestService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/contracts/testing/FakeMiniGameContainerService.h"
#include "framework/contracts/testing/FakeNotificationServices.h"
#include "framework/contracts/testing/FakeOverlayPopUpViewModel.h"
#include "framework/contracts/testing/FakePlayerService.h"
#include "framework/contracts/testing/FakeSocialServices.h"
#include "framework/contracts/testing/FakeUnlockablesService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

namespace Tovak::Framework {
namespace {

// The test stores sound false and volume 7, which differ from these defaults, so reading them back
// proves they came from the stored text and not from a default-built value.
struct AudioSettings {
    bool sound = true;
    bool music = true;
    int volume = 0;
};
// Generates the to_json and from_json functions that the JSON library finds by argument-dependent
// lookup, so it must stay in the same namespace as the struct. This form throws when a listed key
// is missing, rather than keeping the member's default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AudioSettings, sound, music, volume)

TEST(KeyValueStorageTest, TypedValuesRoundTripAndNoneDeletes) {
    FakeKeyValueStorage storage;
    // A key that was never stored loads as none, not as a default AudioSettings.
    EXPECT_EQ(storage.Load<AudioSettings>("AudioSettings"), std::nullopt);

    storage.Store<AudioSettings>("AudioSettings", AudioSettings{false, true, 7});
    // The library keeps object keys sorted by default, so music comes before sound although the
    // struct declares sound first. The exact text is compared, so adding or renaming a member
    // changes this expectation.
    EXPECT_EQ(storage.texts.at("AudioSettings"), R"({"music":true,"sound":false,"volume":7})");
    const auto loaded = storage.Load<AudioSettings>("AudioSettings");
    // Stops the test here if nothing was loaded, since the next lines dereference the optional.
    ASSERT_TRUE(loaded.has_value());
    EXPECT_FALSE(loaded->sound);
    EXPECT_EQ(loaded->volume, 7);

    // Storing none removes the key altogether instead of leaving a JSON null behind.
    storage.Store<AudioSettings>("AudioSettings", std::nullopt);
    EXPECT_FALSE(storage.texts.contains("AudioSettings"));
    // The deletion is recorded as a store of its own, with no JSON. The assertion also guards the
    // index in the next line.
    ASSERT_EQ(storage.stores.size(), 2u);
    EXPECT_EQ(storage.stores[1].json, std::nullopt);
}

TEST(KeyValueStorageTest, UnreadableTextLoadsAsNoneAndIsReported) {
    FakeKeyValueStorage storage;
    // Written straight into the fake's map, because Store would produce well-formed text. This
    // entry fails while parsing; the next one parses but holds a string where a bool is expected,
    // so it fails while converting. Both must end as none rather than as an exception.
    storage.texts["AudioSettings"] = "{not json";
    storage.texts["Other"] = R"({"sound":"loud"})";
    EXPECT_EQ(storage.Load<AudioSettings>("AudioSettings"), std::nullopt);
    EXPECT_EQ(storage.Load<AudioSettings>("Other"), std::nullopt);
    // ElementsAre checks order as well as content, so each bad key is reported once, in the order
    // it was loaded.
    EXPECT_THAT(storage.unreadable, ::testing::ElementsAre("AudioSettings", "Other"));
}

TEST(ContractEnumsTest, NamesFollowTheValues) {
    EXPECT_EQ(ToString(GenericErrorPopupId::NoInternet), "NoInternet");
    EXPECT_EQ(ToString(GenericErrorPopupId::BankruptcyProtectionCollectError),
              "BankruptcyProtectionCollectError");
    // The numeric checks pin enumerators to fixed values; inserting one earlier in the list
    // without an explicit number would shift them and fail here.
    EXPECT_EQ(static_cast<int>(GenericErrorPopupId::PlayerProfileUpdateError), 16);
    // A value without a name gives an empty string, so callers can pass an unknown number without
    // a failure.
    EXPECT_EQ(ToString(static_cast<GenericErrorPopupId>(18)), "");
    EXPECT_EQ(ToString(ApplicationState::HostGameMode), "HostGameMode");
    EXPECT_EQ(ToString(ApplicationState::LogIn), "LogIn");
    EXPECT_EQ(ToString(HttpApiMethod::POST), "POST");
    EXPECT_EQ(static_cast<int>(FeaturesUnlockSteps::LeaguesPopupReward), 74);
    EXPECT_EQ(static_cast<int>(TutorialState::SkipedOnFirstPopups), 5);
}

TEST(LocalNotificationTest, EachGetsItsOwnId) {
    std::set<int> ids;
    // The arguments are the same on each pass, so the ids can differ only through construction
    // itself, not through the title, text or delay.
    for (int i = 0; i < 50; ++i) {
        ids.insert(LocalNotification(Core::TimeSpan::FromHours(1), "Daily bonus", "Your bonus is ready").ID);
    }
    // A set drops duplicates, so a single repeated id would leave 49 or fewer.
    EXPECT_EQ(ids.size(), 50u);
}

}  // namespace
}  // namespace Tovak::Framework
