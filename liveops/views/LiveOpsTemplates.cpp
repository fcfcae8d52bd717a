/*
 * Registers scene templates in the asset catalog, pairing an address with a function that builds
 * the template. The entries run from the lobby's and top bar's icons and holders, through the
 * collection bars, to the pop-ups. The building itself lives in the builders' own namespaces; what
 * is decided here is which builder answers which address. Several addresses differ in name from
 * their builder, and two share one, so check the pair and not just the name when changing an
 * entry.
 */
#include "liveops/views/LiveOpsTemplates.h"

#include <string>

#include "liveops/contracts/popups/LiveOpsPopUpAddresses.h"
#include "liveops/contracts/views/EventIconAddresses.h"
#include "liveops/views/bingohall/BingoHallTemplates.h"
#include "liveops/views/events/CollectionEventBarTemplates.h"
#include "liveops/views/events/EventIconTemplates.h"
#include "liveops/views/goldenball/GoldenBallButtonTemplates.h"
#include "liveops/views/goldenball/GoldenBallDropPopUpTemplate.h"
#include "liveops/views/goldenball/GoldenBallEventFinishedPopUpTemplate.h"
#include "liveops/views/offers/OfferIconTemplates.h"
#include "liveops/views/popups/EventPopUpTemplates.h"
#include "liveops/views/popups/EventRewardPopUpTemplates.h"
#include "liveops/views/pulltab/PullTabButtonTemplates.h"
#include "liveops/views/pulltab/PullTabPartyPopUpTemplate.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace Tovak::Application::Views::LiveOpsTemplates {

// The catalog is used only during this call. The lambdas capture nothing, so they hold no
// reference to it or to a local and stay valid after the return.
void Add(Engine::AssetCatalog& catalog) {
    // The event icons' containers: the lobby's column and the top bar's row in rooms.
    catalog.Add<Engine::SceneTemplate>(EventIconAddresses::LobbyEventIconHolder,
                                       [] { return EventIconTemplates::BuildLobbyHolder(); });
    // The CRM offers and the chain offers have an address and a builder each, so one can change
    // without the other.
    catalog.Add<Engine::SceneTemplate>(EventIconAddresses::LobbyCrmOffers,
                                       [] { return OfferIconTemplates::BuildLobbyCrmOffers(); });
    catalog.Add<Engine::SceneTemplate>(EventIconAddresses::LobbyChainOffers,
                                       [] { return OfferIconTemplates::BuildLobbyChainOffers(); });
    // The holder and the button that goes by the same name are separate entries: a change to one
    // template leaves the other as it is.
    catalog.Add<Engine::SceneTemplate>(EventIconAddresses::LobbyGoldenBallButtonHolder,
                                       [] { return Tovak::Views::GoldenBallButtonTemplates::BuildHolder(); });
    catalog.Add<Engine::SceneTemplate>(EventIconAddresses::LobbyGoldenBallButton,
                                       [] { return Tovak::Views::GoldenBallButtonTemplates::BuildButton(); });
    catalog.Add<Engine::SceneTemplate>(EventIconAddresses::LobbyPullTabButtonHolder,
                                       [] { return Tovak::Views::PullTabButtonTemplates::BuildHolder(); });
    catalog.Add<Engine::SceneTemplate>(EventIconAddresses::LobbyPullTabButton,
                                       [] { return Tovak::Views::PullTabButtonTemplates::BuildButton(); });
    // The bingo hall registers an icon alone here, with no holder beside it and no top bar
    // counterpart, unlike the golden ball and the pull-tab.
    catalog.Add<Engine::SceneTemplate>(EventIconAddresses::LobbyBingoHallIcon,
                                       [] { return Tovak::Views::BingoHallTemplates::BuildIcon(); });
    catalog.Add<Engine::SceneTemplate>(EventIconAddresses::TopBarEventIconHolder,
                                       [] { return EventIconTemplates::BuildTopBarHolder(); });
    // The top bar's golden ball and pull-tab have builders of their own, not the lobby's under a
    // second address, so a change to the lobby's look has to be made here as well if both should
    // follow.
    catalog.Add<Engine::SceneTemplate>(EventIconAddresses::TopBarGoldenBallButtonHolder, [] {
        return Tovak::Views::GoldenBallButtonTemplates::BuildTopBarHolder();
    });
    catalog.Add<Engine::SceneTemplate>(EventIconAddresses::TopBarGoldenBallButton, [] {
        return Tovak::Views::GoldenBallButtonTemplates::BuildTopBarButton();
    });
    catalog.Add<Engine::SceneTemplate>(EventIconAddresses::TopBarPullTabButtonHolder, [] {
        return Tovak::Views::PullTabButtonTemplates::BuildTopBarHolder();
    });
    catalog.Add<Engine::SceneTemplate>(EventIconAddresses::TopBarPullTabButton, [] {
        return Tovak::Views::PullTabButtonTemplates::BuildTopBarButton();
    });
    // The address belongs to the icon addresses, but the template comes from the collection bars'
    // builder, not from the icons'.
    catalog.Add<Engine::SceneTemplate>(EventIconAddresses::CollectionEventBars,
                                       [] { return CollectionEventBarTemplates::BuildBars(); });
    // From here on the pop-up addresses are converted to std::string explicitly, where the icon
    // addresses above are passed as they stand.
    catalog.Add<Engine::SceneTemplate>(std::string(LiveOpsPopUpAddresses::EventPopUp),
                                       [] { return EventPopUpTemplates::BuildEventPopUp(); });
    catalog.Add<Engine::SceneTemplate>(std::string(LiveOpsPopUpAddresses::ItemCollectionEventPopUp),
                                       [] { return EventPopUpTemplates::BuildItemCollectionEventPopUp(); });
    // Bingo quest has its own address but the item collection's builder, so an edit to
    // BuildItemCollectionEventPopUp changes both pop-ups. To make them differ, give this entry a
    // builder of its own.
    catalog.Add<Engine::SceneTemplate>(std::string(LiveOpsPopUpAddresses::BingoQuestEventPopUp),
                                       [] { return EventPopUpTemplates::BuildItemCollectionEventPopUp(); });
    // The animal collection uses BuildCollectionEventPopUp, a different builder from the similarly
    // named one in the two entries above.
    catalog.Add<Engine::SceneTemplate>(std::string(LiveOpsPopUpAddresses::AnimalCollectionEventPopUp),
                                       [] { return EventPopUpTemplates::BuildCollectionEventPopUp(); });
    catalog.Add<Engine::SceneTemplate>(std::string(LiveOpsPopUpAddresses::EventBonusRewardPopUp),
                                       [] { return EventRewardPopUpTemplates::BuildEventRewardPopUp(); });
    catalog.Add<Engine::SceneTemplate>(std::string(LiveOpsPopUpAddresses::GoldenBallDropPopUp),
                                       [] { return Tovak::Views::GoldenBallDropPopUpTemplate::Build(); });
    catalog.Add<Engine::SceneTemplate>(std::string(LiveOpsPopUpAddresses::GoldenBallEventFinishedPopUp), [] {
        return Tovak::Views::GoldenBallEventFinishedPopUpTemplate::Build();
    });
    catalog.Add<Engine::SceneTemplate>(std::string(LiveOpsPopUpAddresses::PullTabPartyPopUp),
                                       [] { return Tovak::Views::PullTabPartyPopUpTemplate::Build(); });
    namespace Hall = Tovak::Views::BingoHallTemplates;
    // The hall's main pop-up is the one built as the track pop-up.
    catalog.Add<Engine::SceneTemplate>(std::string(LiveOpsPopUpAddresses::BingoHallPopUp),
                                       [] { return Hall::BuildTrackPopUp(); });
    catalog.Add<Engine::SceneTemplate>(std::string(LiveOpsPopUpAddresses::BingoHallAgentPopUp),
                                       [] { return Hall::BuildAgentPopUp(); });
    // Three reward pop-ups follow with nearly the same names: RewardClaim, Reward and
    // RewardClaimed. Swapped addresses would still compile and show the wrong pop-up.
    catalog.Add<Engine::SceneTemplate>(std::string(LiveOpsPopUpAddresses::BingoHallRewardClaimPopUp),
                                       [] { return Hall::BuildRewardClaimPopUp(); });
    catalog.Add<Engine::SceneTemplate>(std::string(LiveOpsPopUpAddresses::BingoHallRewardPopUp),
                                       [] { return Hall::BuildRewardPopUp(); });
    catalog.Add<Engine::SceneTemplate>(std::string(LiveOpsPopUpAddresses::BingoHallRewardClaimedPopUp),
                                       [] { return Hall::BuildRewardClaimedPopUp(); });
}

}  // namespace Tovak::Application::Views::LiveOpsTemplates
