/*
 * Builds the economy's object graph as the app does, in an app-wide context with a session context
 * as its child, over fakes for whatever lies outside the economy. At both levels the fakes are
 * bound first, then the level's installer runs, then the context starts, and the session is
 * created from an app context that has already started. The checks first resolve interfaces and
 * compare the concrete classes behind them. The last step pushes one product's price from the fake
 * purchasing SDK at the bottom to the session's store view model at the top, which works only if
 * the two levels are joined.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/contracts/testing/FakeInventoryService.h"
#include "app/contracts/testing/FakePlayerViewModel.h"
#include "app/contracts/testing/FakeRewardedVideoService.h"
#include "app/testing/FakeEventStatusService.h"
#include "app/testing/FakeFeaturePopUps.h"
#include "economy/EconomyApplicationInstaller.h"
#include "economy/EconomySessionInstaller.h"
#include "economy/contracts/IPurchaseService.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "economy/contracts/testing/FakeXsollaViewModel.h"
#include "economy/crm/ChainOfferService.h"
#include "economy/crm/CrmService.h"
#include "economy/crm/CrmTriggerService.h"
#include "economy/offers/DailyBonusService.h"
#include "economy/offers/PremiumBoostService.h"
#include "economy/offers/SpecialOfferService.h"
#include "economy/offers/XsollaService.h"
#include "economy/rewards/RewardService.h"
#include "economy/store/InAppService.h"
#include "economy/store/StoreService.h"
#include "economy/tests/StoreFixture.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/contracts/testing/FakeNotificationServices.h"
#include "liveops/contracts/testing/FakeLiveOpsServices.h"
#include "net/testing/FakeApplicationApiService.h"
#include "partners/contracts/testing/FakePartnersViewModel.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/native/testing/FakeUrlOpener.h"
#include "platform/webshop/testing/FakeWebShopSdk.h"
#include "protocol/api/AddReferralLinkRequest.pb.h"
#include "protocol/api/AddReferralLinkResponse.pb.h"
#include "protocol/api/ApplyBoosterRequest.pb.h"
#include "protocol/api/ApplyBoosterResponse.pb.h"
#include "protocol/api/ApplyLuckyRocketRequest.pb.h"
#include "protocol/api/ApplyLuckyRocketResponse.pb.h"
#include "protocol/api/ApplyReferralCodeResponse.pb.h"
#include "protocol/api/ApplyRewardForVideoResponse.pb.h"
#include "protocol/api/AssignInviterRequest.pb.h"
#include "protocol/api/AssignInviterResponse.pb.h"
#include "protocol/api/BankruptcyProtectionInfoResponse.pb.h"
#include "protocol/api/CRMPopupsResponse.pb.h"
#include "protocol/api/ChainOfferClaimResponse.pb.h"
#include "protocol/api/CollectRewardsRequest.pb.h"
#include "protocol/api/CollectRewardsResponse.pb.h"
#include "protocol/api/DailyBonusResponse.pb.h"
#include "protocol/api/DeepLinkResponse.pb.h"
#include "protocol/api/EventsResponse.pb.h"
#include "protocol/api/FollowHostsResponse.pb.h"
#include "protocol/api/FriendshipStatusRequest.pb.h"
#include "protocol/api/FriendshipStatusResponse.pb.h"
#include "protocol/api/GeneratePlayerNameResponse.pb.h"
#include "protocol/api/GiftNotification.pb.h"
#include "protocol/api/InviterInfoRequest.pb.h"
#include "protocol/api/LeaderboardInfoResponse.pb.h"
#include "protocol/api/LeaderboardResponse.pb.h"
#include "protocol/api/PlayerHostFollowsResponse.pb.h"
#include "protocol/api/PlayerInventoryResponse.pb.h"
#include "protocol/api/PlayerProfileResponse.pb.h"
#include "protocol/api/PullTabCardPurchaseRequest.pb.h"
#include "protocol/api/PullTabCardPurchaseResponse.pb.h"
#include "protocol/api/PullTabEventResponse.pb.h"
#include "protocol/api/PullTabRowRevealRequest.pb.h"
#include "protocol/api/PullTabRowRevealResponse.pb.h"
#include "protocol/api/ReadPlayerMessageResponse.pb.h"
#include "protocol/api/ReferralTrackResponse.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/api/SendFreeGiftResponse.pb.h"
#include "protocol/api/SingleStageEventResponse.pb.h"
#include "protocol/api/StartStreamResponse.pb.h"
#include "protocol/api/StopStreamResponse.pb.h"
#include "protocol/api/SystemStateResponse.pb.h"
#include "protocol/api/UnreadPlayerMessagesResponse.pb.h"
#include "protocol/api/UpdateFriendshipStatusResponse.pb.h"
#include "protocol/api/ValidatePlayerNameResponse.pb.h"
#include "protocol/common/EventCompletedNotification.pb.h"
#include "protocol/common/FTUE.pb.h"
#include "protocol/common/GiftItem.pb.h"
#include "protocol/common/GoldenBallBumper.pb.h"
#include "protocol/common/GoldenBallMilestone.pb.h"
#include "protocol/common/HostsConfig.pb.h"
#include "protocol/common/PlayerState.pb.h"
#include "protocol/common/RoundBreak.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"
#include "room/contracts/testing/FakeRoomServices.h"
#include "social/contracts/testing/FakeFriendInviteViewModel.h"

namespace Tovak::Application::Testing {
namespace {

// The economy's installers bind the platform store app-wide over the purchasing layer, and the store and
// the purchase hub for the session, over what the shell binds.
TEST(EconomyInstallersTests, TheStoreOfTheSessionStandsOnThePlatformStoreOfTheApp) {
    // Declared before the contexts, so it is destroyed after them: locals go in reverse order, and
    // the services the contexts own may still need the driver while they are torn down.
    Core::TestDriver driver;
    // The test keeps its own pointer to the fake, because it has to finish the initialization by
    // hand near the end, after both contexts have started.
    auto sdk = std::make_shared<Purchasing::FakePurchasingSdk>();
    // The numeric price and the localized text differ on purpose: "0.99" has a point and no
    // currency sign, "0,99 €" has both a comma and the sign. The last check can therefore tell
    // which of the two the store passes on.
    sdk->AddProduct("com.tovak.luckycoins.1", "0.99", "EUR", "0,99 €");
    // The app context has to outlive its child. As it is declared before the session, the session
    // is destroyed first and its services can still reach the app's bindings while they go.
    std::unique_ptr<Di::Context> app = Di::Context::CreateRoot("Project");
    Di::Container& project = app->Container();
    // FromInstance hands over the very object the test holds. With To, as in the web shop line
    // below, the container would make one of its own, and completing the test's fake would not
    // reach the services.
    project.Bind<Purchasing::IPurchasingSdk>().FromInstance(sdk).AsSingle();
    project.Bind<WebShop::IWebShopSdk>().To<WebShop::FakeWebShopSdk>().AsSingle();
    project.Bind<Framework::IGenericPopUpViewModel>()
        .FromInstance(std::make_shared<Framework::FakeGenericPopUpViewModel>())
        .AsSingle();
    project.Bind<Framework::IFileStorage>().FromInstance(std::make_shared<MemoryFileStorage>()).AsSingle();
    project.Bind<Net::IStoreApiService>().FromInstance(std::make_shared<FakeStoreApi>()).AsSingle();
    project.Bind<Framework::IAudioService>()
        .FromInstance(std::make_shared<Framework::FakeAudioService>())
        .AsSingle();
    project.Bind<Framework::ITransparentLoadingScreenService>()
        .FromInstance(std::make_shared<Framework::FakeTransparentLoadingScreenService>())
        .AsSingle();
    project.Bind<Framework::IPlayerService>()
        .FromInstance(std::make_shared<Framework::FakePlayerService>())
        .AsSingle();
    // The installer adds the economy's app-wide bindings to those made above. It runs before
    // Start, so the context starts with the complete set.
    project.Install<EconomyApplicationInstaller>();
    app->Start();

    // Created from the app context, not as a second root. The session's store needs the purchasing
    // services that are bound only in the project container, and the parent link is what lets it
    // find them.
    std::unique_ptr<Di::Context> session = app->CreateChild("Overlay");
    session->Container()
        .Bind<Framework::IInventoryViewModel>()
        .FromInstance(std::make_shared<Framework::FakeInventoryViewModel>())
        .AsSingle();
    // What the CRM service's buttons reach.
    session->Container().Bind<IFriendInviteViewModel>().To<FakeFriendInviteViewModel>().AsSingle();
    session->Container()
        .Bind<Framework::IApplicationService>()
        .To<Framework::FakeApplicationService>()
        .AsSingle();
    session->Container().Bind<IShowViewModel>().To<FakeShowViewModel>().AsSingle();
    session->Container().Bind<IRewardedVideoService>().To<FakeRewardedVideoService>().AsSingle();
    session->Container().Bind<IPartnersViewModel>().To<FakePartnersViewModel>().AsSingle();
    session->Container().Bind<IGoldenBallDropViewModel>().To<FakeGoldenBallDropViewModel>().AsSingle();
    session->Container().Bind<IPullTabPartyViewModel>().To<FakePullTabPartyViewModel>().AsSingle();
    session->Container()
        .Bind<Framework::ITransparentLoadingScreenViewModel>()
        .To<Framework::FakeTransparentLoadingScreenViewModel>()
        .AsSingle();
    session->Container().Bind<Native::IUrlOpener>().To<Native::FakeUrlOpener>().AsSingle();
    // What the reward hub stands on.
    session->Container()
        .Bind<Net::IApplicationApiService>()
        .To<Net::Testing::FakeApplicationApiService>()
        .AsSingle();
    session->Container().Bind<IInventoryService>().To<FakeInventoryService>().AsSingle();
    session->Container().Bind<IPlayerViewModel>().To<FakePlayerViewModel>().AsSingle();
    session->Container().Bind<Net::IEventStatusService>().To<FakeEventStatusService>().AsSingle();
    // The pop-ups of every owner.
    Testing::FakeFeaturePopUps popUps;
    // One call binds the pop-up interfaces of the several features, so the test doesn't have to
    // list them and follows the helper when that set changes.
    popUps.Bind(session->Container());
    // What the daily bonus's notification stands on.
    session->Container()
        .Bind<Framework::ILocalNotificationService>()
        .To<Framework::FakeLocalNotificationService>()
        .AsSingle();
    // The session gets a fake under this interface although the app level has the real web shop
    // under it. The two bindings live in different containers, so the checks below ask the project
    // container when they mean the real one.
    session->Container().Bind<IXsollaViewModel>().To<FakeXsollaViewModel>().AsSingle();
    // Comes after the session's fakes and before its Start, the same order as at the app level.
    session->Container().Install<EconomySessionInstaller>();
    session->Start();

    // Asked of the project container, not the session's, to show that the web shop is bound
    // app-wide and is there without a session.
    const auto webShop = project.Resolve<IXsollaService>();
    // The cast yields null for any other implementation, so this checks the class and not just
    // that something is bound. It has to be an ASSERT: if both casts in the next check were null,
    // they would compare equal and the check would pass for nothing.
    ASSERT_TRUE(std::dynamic_pointer_cast<XsollaService>(webShop));
    // Pointers to two different interfaces can't be compared directly, so both are cast to the
    // concrete class first. Two separate instances, each with its own state, would pass the casts
    // but fail the comparison.
    EXPECT_EQ(std::dynamic_pointer_cast<XsollaService>(project.Resolve<IXsollaViewModel>()),
              std::dynamic_pointer_cast<XsollaService>(webShop))
        << "one web shop under both interfaces";
    // Kept for the end of the test, where the initialization is begun through this app-wide
    // service and its result is read through the session's store.
    const auto inApp = project.Resolve<IInAppService>();
    ASSERT_TRUE(std::dynamic_pointer_cast<InAppService>(inApp));
    // The store is asked of the session's container, as it belongs to the session. The same pair
    // of checks follows as for the web shop: first the class, then one instance under both
    // interfaces.
    const auto store = session->Container().Resolve<IStoreViewModel>();
    ASSERT_TRUE(std::dynamic_pointer_cast<StoreService>(store));
    EXPECT_EQ(std::dynamic_pointer_cast<StoreService>(session->Container().Resolve<IStoreService>()),
              std::dynamic_pointer_cast<StoreService>(store))
        << "one store under both interfaces";
    // Checks only that the interface resolves; which class stands behind it is left open, unlike
    // in the checks around it.
    ASSERT_TRUE(session->Container().Resolve<IPurchaseService>());
    // From here on the resolved pointers aren't used again, so EXPECT is enough: one wrong binding
    // is reported and the rest are still checked. Resolving also builds the service if it doesn't
    // exist yet, so a dependency without a binding would show up here.
    EXPECT_TRUE(std::dynamic_pointer_cast<RewardService>(session->Container().Resolve<IRewardViewModel>()));
    EXPECT_TRUE(
        std::dynamic_pointer_cast<CrmTriggerService>(session->Container().Resolve<ICrmTriggerService>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<CrmService>(session->Container().Resolve<ICrmViewModel>()));
    EXPECT_TRUE(
        std::dynamic_pointer_cast<ChainOfferService>(session->Container().Resolve<IChainOfferViewModel>()));
    EXPECT_TRUE(
        std::dynamic_pointer_cast<DailyBonusService>(session->Container().Resolve<IDailyBonusService>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<PremiumBoostService>(
        session->Container().Resolve<IPremiumBoostViewModel>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<SpecialOfferService>(
        session->Container().Resolve<ISpecialOfferViewModel>()));

    // The three arguments are empty, so the price expected below can come only from the product
    // added to the fake SDK.
    inApp->InitializeStore({}, {}, {});
    // Initialization has two halves: the service asks for it, then the SDK reports that it is
    // done. The fake waits for this call, so it must come after InitializeStore and before the
    // price is read.
    sdk->CompleteInitialize();
    // The text passes from the SDK through the app's in-app service to the session's store without
    // being reformatted. A store standing on another in-app service would not know the product.
    EXPECT_EQ(store->GetLocalizedPrice("com.tovak.luckycoins.1"), "0,99 €");
}

}  // namespace
}  // namespace Tovak::Application::Testing
