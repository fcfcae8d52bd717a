/*
 * Starts the game's production composition, logs in, and checks which concrete class stands behind
 * each listed interface. The expectations are two tables of rows, one for the app-wide container
 * and one for the container of the Overlay scene's context. A row carries the expected class name
 * and a function that resolves the interface and names the class it got, so the comparison is one
 * of strings. The order matters: the session table can be checked only after login has brought up
 * the overlay scene and its context. Classes are compared, not instances, so two interfaces that
 * should share one object are not proved to do so.
 */
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/ApplicationService.h"
#include "app/SceneLoader.h"
#include "app/ads/AdvertisementApiService.h"
#include "app/ads/RewardedVideoService.h"
#include "app/attribution/AppsFlyerService.h"
#include "app/composition/ProjectContext.h"
#include "app/crash/CrashlyticsService.h"
#include "app/crash/OnlineServicesService.h"
#include "app/deeplinks/DeepLinkService.h"
#include "app/inventory/InventoryService.h"
#include "app/loading/HostLoadingScreenService.h"
#include "app/loading/LoadingScreenService.h"
#include "app/loading/TransparentLoadingScreenViewModelDecorator.h"
#include "app/native/NativeBackButtonService.h"
#include "app/native/NativeShareService.h"
#include "app/notifications/NotificationsService.h"
#include "app/overlay/OverlayService.h"
#include "app/overlaypopups/OverlayPopUpService.h"
#include "app/player/PlayerProfileService.h"
#include "app/player/PlayerService.h"
#include "app/popups/GenericPopUpService.h"
#include "app/signin/FacebookService.h"
#include "app/signin/GoogleSignInService.h"
#include "app/support/ZendeskSupportService.h"
#include "app/testing/ApplicationFixture.h"
#include "app/unlockables/UnlockablesService.h"
#include "apps/vandrel/GameFeatures.h"
#include "bingo/AutoDaubService.h"
#include "bingo/LuckyDaubService.h"
#include "bingo/MultiplierCardsService.h"
#include "collections/CellTransformRequester.h"
#include "collections/CollectionsService.h"
#include "collections/contracts/NullCollectionsServices.h"
#include "collections/contracts/popups/CollectionsPopUpService.h"
#include "collections/eggs/EggsService.h"
#include "collections/moments/MomentsAlbumLoader.h"
#include "collections/moments/MomentsService.h"
#include "collections/moments/MomentsShadowModeService.h"
#include "collections/views/CollectionTopHudView.h"
#include "economy/contracts/NullEconomyServices.h"
#include "economy/crm/ChainOfferService.h"
#include "economy/crm/CrmService.h"
#include "economy/crm/CrmTriggerService.h"
#include "economy/offers/DailyBonusService.h"
#include "economy/offers/PremiumBoostService.h"
#include "economy/offers/SpecialOfferService.h"
#include "economy/offers/XsollaService.h"
#include "economy/popups/EconomyPopUpService.h"
#include "economy/rewards/RewardService.h"
#include "economy/store/InAppService.h"
#include "economy/store/PurchaseTriggerService.h"
#include "economy/store/StoreService.h"
#include "framework/CommandService.h"
#include "framework/audio/AudioService.h"
#include "framework/contracts/ICollectionTopHudView.h"
#include "framework/contracts/IFlyingTokenLeaderboardIconView.h"
#include "framework/contracts/IPlayerLevelView.h"
#include "framework/contracts/NullUnlockablesService.h"
#include "framework/flyingtokens/FlyingTokenService.h"
#include "framework/hands/HandService.h"
#include "framework/haptics/HapticService.h"
#include "framework/images/ImageService.h"
#include "framework/storage/FileStorage.h"
#include "framework/storage/JsonSerializer.h"
#include "framework/storage/PreferencesKeyValueStorage.h"
#include "framework/time/TimeService.h"
#include "liveops/bingohall/BingoHallService.h"
#include "liveops/contracts/NullLiveOpsServices.h"
#include "liveops/contracts/popups/LiveOpsPopUpService.h"
#include "liveops/events/EventService.h"
#include "liveops/goldenball/GoldenBallDropRewardService.h"
#include "liveops/goldenball/GoldenBallDropService.h"
#include "liveops/pulltab/PullTabPartyService.h"
#include "lobby/TokenLobbyService.h"
#include "lobby/contracts/NullLobbyServices.h"
#include "lobby/contracts/views/PlayerLevelView.h"
#include "lobby/popups/LobbyPopUpService.h"
#include "net/ApplicationApiService.h"
#include "net/EventStatusService.h"
#include "net/HttpApiRequestService.h"
#include "onboarding/TutorialService.h"
#include "onboarding/contracts/NullOnboardingServices.h"
#include "onboarding/email/PlayerDataCollectionService.h"
#include "onboarding/guide/PostTutorialService.h"
#include "onboarding/popups/OnboardingPopUpService.h"
#include "onboarding/prompts/WaitingFlowsService.h"
#include "onboarding/unlocks/FeaturesUnlockService.h"
#include "partners/PartnersService.h"
#include "partners/PartnersTutorialService.h"
#include "partners/contracts/popups/PartnersPopUpService.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "protocol/api/AddReferralLinkRequest.pb.h"
#include "protocol/api/AddReferralLinkResponse.pb.h"
#include "protocol/api/AndroidPurchaseRequest.pb.h"
#include "protocol/api/ApplyBoosterRequest.pb.h"
#include "protocol/api/ApplyBoosterResponse.pb.h"
#include "protocol/api/ApplyLuckyRocketRequest.pb.h"
#include "protocol/api/ApplyLuckyRocketResponse.pb.h"
#include "protocol/api/ApplyReferralCodeResponse.pb.h"
#include "protocol/api/ApplyRewardForVideoResponse.pb.h"
#include "protocol/api/AssignInviterRequest.pb.h"
#include "protocol/api/AssignInviterResponse.pb.h"
#include "protocol/api/AuthorizationRequest.pb.h"
#include "protocol/api/AuthorizationResponseV2.pb.h"
#include "protocol/api/BankruptcyProtectionInfoResponse.pb.h"
#include "protocol/api/BingoHallCodeActivationResponse.pb.h"
#include "protocol/api/BingoHallLinkResponse.pb.h"
#include "protocol/api/CRMPopupsResponse.pb.h"
#include "protocol/api/ChainOfferClaimResponse.pb.h"
#include "protocol/api/CollectRewardsRequest.pb.h"
#include "protocol/api/CollectRewardsResponse.pb.h"
#include "protocol/api/CollectionResponse.pb.h"
#include "protocol/api/DailyBonusResponse.pb.h"
#include "protocol/api/DeepLinkResponse.pb.h"
#include "protocol/api/EggFeatureConfig.pb.h"
#include "protocol/api/EggIncubationResponse.pb.h"
#include "protocol/api/EventsResponse.pb.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/api/FollowHostsResponse.pb.h"
#include "protocol/api/FriendsLeaderboardResponse.pb.h"
#include "protocol/api/FriendshipStatusRequest.pb.h"
#include "protocol/api/FriendshipStatusResponse.pb.h"
#include "protocol/api/GeneratePlayerNameResponse.pb.h"
#include "protocol/api/GetListOfGamesResponse.pb.h"
#include "protocol/api/GiftNotification.pb.h"
#include "protocol/api/GoldenBallDropRequest.pb.h"
#include "protocol/api/GoldenBallDropResponse.pb.h"
#include "protocol/api/GoldenBallEventResponse.pb.h"
#include "protocol/api/GoldenBallResultRequest.pb.h"
#include "protocol/api/GoldenBallResultResponse.pb.h"
#include "protocol/api/IOSPurchaseRequest.pb.h"
#include "protocol/api/InviterInfoRequest.pb.h"
#include "protocol/api/InviterInfoResponse.pb.h"
#include "protocol/api/LeaderboardInfoResponse.pb.h"
#include "protocol/api/LeaderboardResponse.pb.h"
#include "protocol/api/MomentsAlbumResponse.pb.h"
#include "protocol/api/MomentsAlbumsResponse.pb.h"
#include "protocol/api/MomentsCardsHistoryResponse.pb.h"
#include "protocol/api/MomentsStatusResponse.pb.h"
#include "protocol/api/PartnersEventResponse.pb.h"
#include "protocol/api/PartnersPlayGameRequest.pb.h"
#include "protocol/api/PartnersPlayGameResponse.pb.h"
#include "protocol/api/PartnersSuggestionsRequest.pb.h"
#include "protocol/api/PartnersSuggestionsResponse.pb.h"
#include "protocol/api/PartnershipInvitesRequest.pb.h"
#include "protocol/api/PartnershipInvitesResponse.pb.h"
#include "protocol/api/PlayerEggsResponse.pb.h"
#include "protocol/api/PlayerHostFollowsResponse.pb.h"
#include "protocol/api/PlayerInventoryResponse.pb.h"
#include "protocol/api/PlayerProfileResponse.pb.h"
#include "protocol/api/PullTabCardPurchaseRequest.pb.h"
#include "protocol/api/PullTabCardPurchaseResponse.pb.h"
#include "protocol/api/PullTabEventResponse.pb.h"
#include "protocol/api/PullTabRowRevealRequest.pb.h"
#include "protocol/api/PullTabRowRevealResponse.pb.h"
#include "protocol/api/PurchaseValidationResponse.pb.h"
#include "protocol/api/ReadPlayerMessageResponse.pb.h"
#include "protocol/api/ReferralTrackResponse.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/api/SendFreeGiftResponse.pb.h"
#include "protocol/api/SingleStageEventResponse.pb.h"
#include "protocol/api/StartStreamResponse.pb.h"
#include "protocol/api/StopStreamResponse.pb.h"
#include "protocol/api/StoreResponse.pb.h"
#include "protocol/api/StoreTimedLimitsResponse.pb.h"
#include "protocol/api/SubscriptionReceiptValidationRequest.pb.h"
#include "protocol/api/SubscriptionReceiptValidationResponse.pb.h"
#include "protocol/api/SystemStateResponse.pb.h"
#include "protocol/api/UnreadPlayerMessagesResponse.pb.h"
#include "protocol/api/UpdateFriendshipStatusResponse.pb.h"
#include "protocol/api/UpdatePartnersStatusRequest.pb.h"
#include "protocol/api/UpdatePartnersStatusResponse.pb.h"
#include "protocol/api/ValidatePlayerNameResponse.pb.h"
#include "protocol/api/VirtualCurrencyPurchaseRequest.pb.h"
#include "protocol/common/ChatMessage.pb.h"
#include "protocol/common/Round.pb.h"
#include "protocol/common/RoundBreak.pb.h"
#include "room/LeaderboardService.h"
#include "room/contracts/NullRoomServices.h"
#include "room/popups/RoomPopUpService.h"
#include "room/show/ShowApiService.h"
#include "room/show/ShowService.h"
#include "room/views/leagues/FlyingTokenLeaderboardIconView.h"
#include "social/codes/ReferralCodeService.h"
#include "social/contracts/popups/SocialPopUpService.h"
#include "social/friends/FriendInviteService.h"
#include "social/inbox/InboxService.h"
#include "social/inbox/PlayerMessageService.h"

namespace Tovak::Apps {
namespace {

using namespace Application;
using namespace Framework;
using namespace BingoClient;

// Gives a type's readable C++ name, so that a failed expectation prints a class a maintainer can
// search for. For Binding below, the mangled N5Tovak4Apps12_GLOBAL__N_17BindingE becomes
// Tovak::Apps::(anonymous namespace)::Binding. Namespaces are part of the result, so two classes
// with the same short name in different namespaces stay distinct. Expected and resolved types both
// pass through here, so they are always spelled the same way.
std::string Demangled(const std::type_info& type) {
    // Written by the demangler: 0 means success and a negative value means failure.
    int status = 0;
    // With no output buffer given, __cxa_demangle allocates one with malloc and leaves it to the
    // caller, so the deleter must be std::free and not delete. On failure it returns null, for
    // which unique_ptr does not call the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    // The status is tested first because the pointer is null on failure, and a std::string must
    // not be built from null. The mangled name then serves instead: harder to read, but still good
    // for comparing. The text is copied into the string before the buffer is freed on return.
    return status == 0 ? std::string(name.get()) : std::string(type.name());
}

// One interface of a composition, by its name, and the class it must resolve to.
struct Binding {
    // Used only as the label of a failure, never for a lookup. Nothing ties it to the template
    // argument in Bound, so when an interface is renamed both must be changed.
    std::string contract;
    // The full name as Demangled spells it, namespaces included; a hand-written short name would
    // not match.
    std::string boundClass;
    // Hides the interface type, which only the maker of the row knows, so that rows for unrelated
    // interfaces fit in one vector. The container is an argument and not a capture, so a table can
    // be built without one and holds no reference to it. Returns the text "nothing" when there is
    // no object to name.
    std::function<std::string(Di::Container&)> resolvedClass;
};

// Makes the row for one interface. Contract is what the container is asked for, while Class is
// used only for its name, so the compiler does not check that Class implements Contract: a
// mismatched pair still compiles and shows up as a failed expectation. Contract has to be
// polymorphic, since otherwise typeid would report the interface itself and not the object behind
// it. Class must be a complete type, which is why the headers of the concrete services are
// included above.
template <class Contract, class Class>
Binding Bound(std::string contract) {
    // The expected name is worked out now, but the interface is resolved only when the row is
    // checked. The three values follow the order of Binding's fields, as aggregate initialization
    // requires.
    return Binding{std::move(contract), Demangled(typeid(Class)), [](Di::Container& container) {
                       // Held in a local so that the object stays alive while its type is read,
                       // whatever the container itself keeps.
                       const std::shared_ptr<Contract> resolved = container.Resolve<Contract>();
                       // typeid on the dereferenced object gives its most derived class, so the
                       // match is exact: a subclass of the expected class, a null object or a
                       // wrapper around it fails the row. The null check comes first because an
                       // empty pointer must not be dereferenced. "nothing" equals no class name in
                       // the tables, so an empty result fails as a plain mismatch with a readable
                       // message.
                       return resolved != nullptr ? Demangled(typeid(*resolved)) : std::string("nothing");
                   }};
}

// Checks a whole table against one container. The expectations are non-fatal, so one run reports
// every mismatched row rather than just the first. An exception thrown while resolving is not
// caught here and would end the test at that row.
void ExpectBindings(Di::Container& container, const std::vector<Binding>& bindings) {
    for (const Binding& binding : bindings) {
        // The label is needed because the two strings name classes only. IAudioService and
        // IAudioViewModel, for example, both expect AudioService, and without the label a failure
        // would not tell which of them is bound wrongly.
        EXPECT_EQ(binding.resolvedClass(container), binding.boundClass) << binding.contract;
    }
}

// The app-wide services of the production branch, the outside layers aside (the program's own instances).
std::vector<Binding> ApplicationBindings() {
    // A class that serves several interfaces gets a row for each of them, because each is bound
    // separately and one can go wrong while the others hold: Net::ApplicationApiService stands
    // behind eight rows here. Where a service is wrapped, the row names the outermost class, as
    // with the two transparent loading screen decorators; what they wrap is not checked. An
    // interface without a row is not checked either, so a new app-wide binding needs a row here to
    // be covered.
    return {
        Bound<IHttpApiRequestService, Net::HttpApiRequestService>("IHttpApiRequestService"),
        Bound<IImageService, ImageService>("IImageService"),
        Bound<IImageViewModel, ImageService>("IImageViewModel"),
        Bound<IUnlockablesService, UnlockablesService>("IUnlockablesService"),
        Bound<IAudioService, AudioService>("IAudioService"),
        Bound<IAudioViewModel, AudioService>("IAudioViewModel"),
        Bound<IGenericPopUpViewModel, GenericPopUpService>("IGenericPopUpViewModel"),
        Bound<IJsonSerializer, JsonSerializer>("IJsonSerializer"),
        Bound<IKeyValueStorage, PreferencesKeyValueStorage>("IKeyValueStorage"),
        Bound<IFileStorage, FileStorage>("IFileStorage"),
        Bound<IClosableManagerViewModel, NativeBackButtonService>("IClosableManagerViewModel"),
        Bound<ITransparentLoadingScreenViewModel, TransparentLoadingScreenViewModelDecorator>(
            "ITransparentLoadingScreenViewModel"),
        Bound<ITransparentLoadingScreenService, TransparentLoadingScreenServiceDecorator>(
            "ITransparentLoadingScreenService"),
        Bound<IFacebookService, FacebookService>("IFacebookService"),
        Bound<IFacebookViewModel, FacebookService>("IFacebookViewModel"),
        Bound<IAppsFlyerService, AppsFlyerService>("IAppsFlyerService"),
        Bound<ICrashlyticsService, CrashlyticsService>("ICrashlyticsService"),
        Bound<ISceneLoader, SceneLoader>("ISceneLoader"),
        Bound<IApplicationService, ApplicationService>("IApplicationService"),
        Bound<IInventoryViewModel, InventoryService>("IInventoryViewModel"),
        Bound<IInventoryService, InventoryService>("IInventoryService"),
        Bound<IPlayerService, PlayerService>("IPlayerService"),
        Bound<IPlayerViewModel, PlayerService>("IPlayerViewModel"),
        Bound<Net::IApplicationApiService, Net::ApplicationApiService>("Net::IApplicationApiService"),
        Bound<Net::ICollectionApiService, Net::ApplicationApiService>("Net::ICollectionApiService"),
        Bound<Net::IStoreApiService, Net::ApplicationApiService>("Net::IStoreApiService"),
        Bound<Net::IMomentsApiService, Net::ApplicationApiService>("Net::IMomentsApiService"),
        Bound<Net::IEggsApiService, Net::ApplicationApiService>("Net::IEggsApiService"),
        Bound<Net::IPartnersApiService, Net::ApplicationApiService>("Net::IPartnersApiService"),
        Bound<Net::IBingoHallApiService, Net::ApplicationApiService>("Net::IBingoHallApiService"),
        Bound<Net::IGoldenBallDropApiService, Net::ApplicationApiService>("Net::IGoldenBallDropApiService"),
        Bound<IGoogleSignInService, GoogleSignInService>("IGoogleSignInService"),
        Bound<IOnlineServicesService, OnlineServicesService>("IOnlineServicesService"),
        Bound<ILoadingScreenService, LoadingScreenService>("ILoadingScreenService"),
        Bound<ILoadingScreenViewModel, LoadingScreenService>("ILoadingScreenViewModel"),
        Bound<ISupportService, ZendeskSupportService>("ISupportService"),
        // The economy's platform store and web shop.
        Bound<IInAppService, InAppService>("IInAppService"),
        Bound<IXsollaService, XsollaService>("IXsollaService"),
        Bound<IXsollaViewModel, XsollaService>("IXsollaViewModel"),
    };
}

// The session-wide services: the shell's own, the round engine's, the economy's store, and the null objects
// of the features the game does not hand in yet.
std::vector<Binding> SessionBindings() {
    // Kept apart from the application table because these rows are resolved from the overlay
    // scene's container; a service that moves between the two scopes has to move between the
    // tables too. As above, one class may appear several times: OverlayPopUpService answers for
    // both IOverlayPopUpViewModel and IShellPopUps. IPartnersViewModel also has two rows, one for
    // the decorator that callers receive and a hand-built one for the model inside it, since Bound
    // can see only the outer object.
    return {
        Bound<IFlyingTokenViewModel, FlyingTokenService>("IFlyingTokenViewModel"),
        Bound<ITutorialFakeCoins, FlyingTokenService>("ITutorialFakeCoins"),
        Bound<IOverlayPopUpViewModel, OverlayPopUpService>("IOverlayPopUpViewModel"),
        Bound<IHostLoadingScreenViewModel, HostLoadingScreenService>("IHostLoadingScreenViewModel"),
        Bound<IHostLoadingScreenService, HostLoadingScreenService>("IHostLoadingScreenService"),
        Bound<IHandViewModel, HandService>("IHandViewModel"),
        Bound<IShareService, NativeShareService>("IShareService"),
        Bound<IPlayerProfileViewModel, PlayerProfileService>("IPlayerProfileViewModel"),
        Bound<ITopHudViewModel, OverlayService>("ITopHudViewModel"),
        Bound<IMenuViewModel, OverlayService>("IMenuViewModel"),
        Bound<IDeepLinkService, DeepLinkService>("IDeepLinkService"),
        Bound<IPushNotificationService, NotificationsService>("IPushNotificationService"),
        Bound<ILocalNotificationService, NotificationsService>("ILocalNotificationService"),
        Bound<IAdvertisementApiService, AdvertisementApiService>("IAdvertisementApiService"),
        Bound<IRewardedVideoService, RewardedVideoService>("IRewardedVideoService"),
        Bound<IHapticService, HapticService>("IHapticService"),
        Bound<ICommandService, CommandService>("ICommandService"),
        Bound<ITimeService, TimeService>("ITimeService"),
        Bound<Net::IEventStatusService, Net::EventStatusService>("Net::IEventStatusService"),
        // The round engine.
        Bound<IMultiplierCardsService, MultiplierCardsService>("IMultiplierCardsService"),
        Bound<IAutoDaubViewModel, AutoDaubService>("IAutoDaubViewModel"),
        Bound<ILuckyDaubService, LuckyDaubService>("ILuckyDaubService"),
        Bound<BingoClient::ILuckyDaubViewModel, LuckyDaubService>("BingoClient::ILuckyDaubViewModel"),
        // The top bar's flying-token targets in the overlay scene: the lobby views' level view, the leagues'
        // flying icon and the collections views' collection bar.
        Bound<ICollectionTopHudView, Views::CollectionTopHudView>("ICollectionTopHudView"),
        Bound<IFlyingTokenLeaderboardIconView, Views::FlyingTokenLeaderboardIconView>(
            "IFlyingTokenLeaderboardIconView"),
        Bound<IPlayerLevelView, PlayerLevelView>("IPlayerLevelView"),
        // The pop-ups by owner: the shell's on the one gatekeeper, the built features' openers, and the
        // openers that wait in the other features' contracts.
        Bound<IShellPopUps, OverlayPopUpService>("IShellPopUps"),
        Bound<IEconomyPopUps, EconomyPopUpService>("IEconomyPopUps"),
        Bound<ILobbyPopUps, LobbyPopUpService>("ILobbyPopUps"),
        Bound<IRoomPopUps, RoomPopUpService>("IRoomPopUps"),
        Bound<IOnboardingPopUps, OnboardingPopUpService>("IOnboardingPopUps"),
        Bound<ISocialPopUps, SocialPopUpService>("ISocialPopUps"),
        Bound<ILiveOpsPopUps, LiveOpsPopUpService>("ILiveOpsPopUps"),
        Bound<ICollectionsPopUps, CollectionsPopUpService>("ICollectionsPopUps"),
        Bound<IPartnersPopUps, PartnersPopUpService>("IPartnersPopUps"),
        // The economy.
        Bound<ICrmTriggerService, CrmTriggerService>("ICrmTriggerService"),
        Bound<ICrmViewModel, CrmService>("ICrmViewModel"),
        Bound<IPurchaseService, PurchaseTriggerService>("IPurchaseService"),
        Bound<IRewardViewModel, RewardService>("IRewardViewModel"),
        Bound<IDailyBonusService, DailyBonusService>("IDailyBonusService"),
        Bound<IPremiumBoostViewModel, PremiumBoostService>("IPremiumBoostViewModel"),
        Bound<ISpecialOfferViewModel, SpecialOfferService>("ISpecialOfferViewModel"),
        Bound<IChainOfferViewModel, ChainOfferService>("IChainOfferViewModel"),
        Bound<IStoreService, StoreService>("IStoreService"),
        Bound<IStoreViewModel, StoreService>("IStoreViewModel"),
        // Collections.
        Bound<IMomentsAlbumLoader, MomentsAlbumLoader>("IMomentsAlbumLoader"),
        Bound<ICollectionsService, CollectionsService>("ICollectionsService"),
        Bound<ICellTransformRequester, CellTransformRequester>("ICellTransformRequester"),
        Bound<IMomentsShadowService, MomentsShadowModeService>("IMomentsShadowService"),
        Bound<IMomentsViewModel, MomentsService>("IMomentsViewModel"),
        Bound<IEggsViewModel, EggsService>("IEggsViewModel"),
        // Social.
        Bound<IInboxService, InboxService>("IInboxService"),
        Bound<IFriendInviteViewModel, FriendInviteService>("IFriendInviteViewModel"),
        Bound<IFriendInviteService, FriendInviteService>("IFriendInviteService"),
        Bound<IReferralCodeService, ReferralCodeService>("IReferralCodeService"),
        Bound<IPlayerMessageService, PlayerMessageService>("IPlayerMessageService"),
        // The live room.
        Bound<IShowApiService, ShowApiService>("IShowApiService"),
        Bound<IShowApiViewModel, ShowApiService>("IShowApiViewModel"),
        Bound<IShowService, ShowService>("IShowService"),
        Bound<IShowViewModel, ShowService>("IShowViewModel"),
        Bound<ILeaderboardService, LeaderboardService>("ILeaderboardService"),
        // Onboarding.
        Bound<ITutorialViewModel, TutorialService>("ITutorialViewModel"),
        Bound<IPostTutorialService, PostTutorialService>("IPostTutorialService"),
        Bound<IWaitingFlowsService, WaitingFlowsService>("IWaitingFlowsService"),
        Bound<IEmailCollectionViewModel, PlayerDataCollectionService>("IEmailCollectionViewModel"),
        Bound<IFeaturesUnlockService, FeaturesUnlockService>("IFeaturesUnlockService"),
        // Live-ops.
        Bound<IBingoHallViewModel, BingoHallService>("IBingoHallViewModel"),
        Bound<IEventService, EventService>("IEventService"),
        Bound<IGoldenBallDropViewModel, GoldenBallDropService>("IGoldenBallDropViewModel"),
        Bound<IGoldenBallDropRewardViewModel, GoldenBallDropRewardService>("IGoldenBallDropRewardViewModel"),
        Bound<IPullTabPartyViewModel, PullTabPartyService>("IPullTabPartyViewModel"),
        // The lobby's room-code check, and the partners event.
        Bound<ITokenLobbyService, TokenLobbyService>("ITokenLobbyService"),
        Bound<IPartnersViewModel, PartnersTutorialService>("IPartnersViewModel"),
        Binding{"IPartnersViewModel under its decorator", Demangled(typeid(PartnersService)),
                [](Di::Container& container) {
                    // The interface does not expose the wrapped model, so the row casts to the
                    // decorator first. The cast gives null if the interface resolves to any other
                    // class, even to a bare PartnersService, so losing the decorator fails this
                    // row as well as the one before it.
                    const auto decorator = std::dynamic_pointer_cast<PartnersTutorialService>(
                        container.Resolve<IPartnersViewModel>());
                    // Names the class of the wrapped object, which must be PartnersService.
                    // Without the decorator the text "nothing" makes the row fail as a mismatch
                    // rather than through a null dereference.
                    return decorator != nullptr ? Demangled(typeid(*decorator->WrappedModel()))
                                                : std::string("nothing");
                }},
    };
}

// The game's production composition with its features: every interface the shell resolves, app-wide and
// session-wide, bound to its class.
TEST(ProductionBindingsTests, EveryInterfaceOfTheShellIsBoundToItsClass) {
    // Owns the loop driver and the project used below, so it has to outlive the scene pointer and
    // the containers taken from it.
    Application::Testing::ApplicationFixture app;
    // GameFeatures() is the game's own feature list, not one made up for the test, so a feature
    // dropped from it or bound to another class shows up in the tables.
    app.Start(true, {}, GameFeatures());
    // One turn of the loop before the project's context is asked for.
    app.driver.Step();
    // Fatal, unlike the row checks: without a context there is no composition to resolve anything
    // from, and the later steps would only fail in less clear ways.
    ASSERT_NE(app.project->Context(), nullptr);
    // Resolves the service anew on each call, so the test never keeps a reference of its own that
    // could prolong the service's life. It captures the fixture by reference and is used only
    // while the fixture exists.
    auto application = [&app] { return app.Container().Resolve<IApplicationService>(); };
    // Login may be reported only once the application has reached its LogIn state, so the loop is
    // driven until then. The 600 limits the wait: a start that gets stuck in another state fails
    // here instead of hanging the run.
    ASSERT_TRUE(app.driver.RunUntil([&] { return application()->State() == ApplicationState::LogIn; }, 600));
    // The test reports the login itself, so no sign-in provider or account is needed. This moves
    // the application on to its session, for which the overlay scene is loaded.
    application()->LogInSuccessful();
    // No server answers here, so the session's loads fail in the end; the session's bindings are made when
    // its overlay scene loads, before any of them is asked.
    Engine::Scene* overlay = nullptr;
    // The pointer is declared outside and set by the condition, so the scene found on the last
    // pass is the one used after the wait. The assertion is fatal because that pointer may still
    // be null if the wait runs out.
    ASSERT_TRUE(app.driver.RunUntil(
        [&] {
            // Looked up afresh on every pass, because the result is null until the scene has been
            // loaded.
            overlay = app.project->Scenes().GetSceneByName("Overlay");
            // Both halves are needed. A scene can be found before it has a context, and the
            // session's container is reached through that context. The null test must stand first,
            // since ContextOf is given the dereferenced pointer.
            return overlay != nullptr && app.project->Scenes().ContextOf(*overlay) != nullptr;
        },
        600));

    // Checked with the session already up, so the app-wide interfaces must still resolve to their
    // own classes after the session's bindings have been added.
    ExpectBindings(app.Container(), ApplicationBindings());
    // Asks the overlay context's container and not the application's, because that is where the
    // session's services are bound. The wait above has made sure that neither the scene nor its
    // context is null.
    ExpectBindings(app.project->Scenes().ContextOf(*overlay)->Container(), SessionBindings());
}

}  // namespace
}  // namespace Tovak::Apps
