/*
 * Builds the back end's whole set of areas on the LocalBackend it is given. Areas are handed to
 * each other through constructor arguments: a line looks up areas added on earlier lines and
 * passes them to the one it adds. The order of the lines is therefore a dependency order, with
 * areas that need no other mostly at the top. Moving a line above one it looks up breaks that
 * chain.
 */
#include "backend/BackendAreas.h"

#include "backend/LocalBackend.h"
#include "backend/areas/BingoHallArea.h"
#include "backend/areas/BingoSlotsArea.h"
#include "backend/areas/ChatArea.h"
#include "backend/areas/CollectionsArea.h"
#include "backend/areas/CrmArea.h"
#include "backend/areas/DailyBonusArea.h"
#include "backend/areas/EggsArea.h"
#include "backend/areas/EventArea.h"
#include "backend/areas/GiftArea.h"
#include "backend/areas/GoldenBallArea.h"
#include "backend/areas/HostArea.h"
#include "backend/areas/InboxArea.h"
#include "backend/areas/LeagueArea.h"
#include "backend/areas/LobbyArea.h"
#include "backend/areas/LogInArea.h"
#include "backend/areas/MomentsArea.h"
#include "backend/areas/OnboardingArea.h"
#include "backend/areas/PartnersArea.h"
#include "backend/areas/ProfileArea.h"
#include "backend/areas/PullTabArea.h"
#include "backend/areas/ReferralArea.h"
#include "backend/areas/RewardArea.h"
#include "backend/areas/RewardedVideoArea.h"
#include "backend/areas/RoomArea.h"
#include "backend/areas/ShowArea.h"
#include "backend/areas/ShowGameArea.h"
#include "backend/areas/SlotRoomArea.h"
#include "backend/areas/StoreArea.h"
#include "backend/areas/StudioArea.h"
#include "backend/areas/TutorialArea.h"
#include "backend/areas/VideoArea.h"
#include "backend/areas/WebShopArea.h"
#include "protocol/api/CRMPopupsResponse.pb.h"
#include "protocol/api/CollectionResponse.pb.h"
#include "protocol/api/GetListOfGamesResponse.pb.h"
#include "protocol/api/GiftNotification.pb.h"
#include "protocol/api/GoldenBallEventResponse.pb.h"
#include "protocol/api/MomentsAlbumResponse.pb.h"
#include "protocol/api/PartnersEventResponse.pb.h"
#include "protocol/api/PlayerEggsResponse.pb.h"
#include "protocol/api/PullTabEventResponse.pb.h"
#include "protocol/api/PurchaseValidationResponse.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/api/StoreResponse.pb.h"
#include "protocol/common/BoosterTutorials.pb.h"
#include "protocol/common/ChatMessage.pb.h"
#include "protocol/common/Collection.pb.h"
#include "protocol/common/FTUE.pb.h"
#include "protocol/common/FeatureUnlockItem.pb.h"
#include "protocol/common/GiftItem.pb.h"
#include "protocol/common/LeaderboardInfo.pb.h"
#include "protocol/common/OnboardingFunnelConfig.pb.h"
#include "protocol/common/PayRules.pb.h"
#include "protocol/common/PlayerMessageData.pb.h"
#include "protocol/common/RewardWinner.pb.h"
#include "protocol/common/RoundState.pb.h"
#include "protocol/common/TovakEvent.pb.h"
#include "protocol/common/WaitingFlows.pb.h"

namespace Tovak::Backend {

// One line per area; a feature's area goes at the end (README.md says how to write one).
void AddBackendAreas(LocalBackend& backend) {
    // From here to TutorialArea no line looks up another area, so no constructor argument ties
    // these to an order among themselves. They only have to stay above the later lines that use
    // them.
    backend.AddArea<LogInArea>();
    backend.AddArea<RoomArea>();
    backend.AddArea<StoreArea>();
    backend.AddArea<VideoArea>();
    backend.AddArea<LobbyArea>();
    backend.AddArea<ShowArea>();
    backend.AddArea<ChatArea>();
    // Most of the feature areas below take this one, so it has to stay above ShowGameArea, the
    // first line that looks it up.
    backend.AddArea<RewardArea>();
    backend.AddArea<GiftArea>();
    backend.AddArea<TutorialArea>();
    // The argument is evaluated before AddArea is entered, so the store area must already be there
    // when this line starts.
    backend.AddArea<CrmArea>(backend.Area<StoreArea>());
    // With two areas passed, both of their lines have to come first; the arguments follow the
    // order of the constructor's parameters.
    backend.AddArea<ShowGameArea>(backend.Area<RoomArea>(), backend.Area<RewardArea>());
    backend.AddArea<WebShopArea>(backend.Area<StoreArea>(), backend.Area<RewardArea>());
    backend.AddArea<DailyBonusArea>(backend.Area<RewardArea>());
    backend.AddArea<LeagueArea>(backend.Area<RewardArea>());
    backend.AddArea<OnboardingArea>(backend.Area<RewardArea>());
    // Takes no other area, so its place among the reward-based features is not a dependency.
    backend.AddArea<RewardedVideoArea>();
    backend.AddArea<EventArea>(backend.Area<RewardArea>());
    backend.AddArea<PartnersArea>(backend.Area<RewardArea>());
    backend.AddArea<ReferralArea>(backend.Area<RewardArea>());
    // Sits in the middle of a chain: it needs the rewards, and both EggsArea and HostArea look it
    // up below.
    backend.AddArea<CollectionsArea>(backend.Area<RewardArea>());
    backend.AddArea<SlotRoomArea>(backend.Area<RewardArea>());
    backend.AddArea<EggsArea>(backend.Area<RewardArea>(), backend.Area<CollectionsArea>());
    // The chat area is passed as the lookup gives it, the other two by address. Those addresses
    // are of the areas the back end itself holds, not of copies, so both must already be added.
    backend.AddArea<HostArea>(backend.Area<ChatArea>(), &backend.Area<CollectionsArea>(),
                              &backend.Area<ShowArea>());
    backend.AddArea<GoldenBallArea>(backend.Area<RewardArea>(), backend.Area<StoreArea>());
    backend.AddArea<BingoHallArea>(backend.Area<RewardArea>());
    backend.AddArea<MomentsArea>(backend.Area<RewardArea>(), backend.Area<StoreArea>());
    // The only line that looks up TutorialArea.
    backend.AddArea<InboxArea>(backend.Area<TutorialArea>());
    backend.AddArea<ProfileArea>(backend.Area<RewardArea>());
    backend.AddArea<BingoSlotsArea>();
    backend.AddArea<PullTabArea>(backend.Area<RewardArea>());
    // The end of the longest chain: RewardArea, then CollectionsArea, then HostArea, then this
    // one. Moving any of the four past the next breaks it.
    backend.AddArea<StudioArea>(backend.Area<HostArea>());
}

}  // namespace Tovak::Backend
