/*
 * Reports pack analytics without opening a pop-up. Each call reads the album from the view model
 * at that moment and sends at once; nothing is kept between calls and no card is changed.
 */
#include "collections/moments/MomentsShadowModeService.h"

#include <string>
#include <utility>
#include <vector>

#include "collections/contracts/IMomentsViewModel.h"
#include "collections/contracts/MomentsAlbum.h"
#include "collections/moments/MomentsPackAnalytics.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "protocol/common/CardReward.pb.h"
#include "protocol/common/MomentsCard.pb.h"
#include "protocol/common/MomentsPackPurchaseRewardData.pb.h"
#include "protocol/common/PackReward.pb.h"

namespace Tovak::Application {

MomentsShadowModeService::MomentsShadowModeService(std::shared_ptr<IMomentsViewModel> momentsViewModel)
    : _momentsViewModel(std::move(momentsViewModel)) {}

void MomentsShadowModeService::LogIntroPackShow() {
    const std::shared_ptr<MomentsAlbum> album = _momentsViewModel->Album();
    // Without an album the event still goes out, with an empty album id.
    Framework::AnalyticsEvent::Send(
        Framework::AnalyticsHook::bingo_moments_intro_popup,
        Framework::AnalyticsData{{"album_id", album ? album->Id : std::string()}});
}

void MomentsShadowModeService::LogShadowPackShownAndOpened(
    const Api::PackReward& reward, const Api::MomentsPackPurchaseRewardData* purchaseRewardData,
    bool isWelcomePack) {
    // The album's own cards; those it does not hold are left out.
    std::vector<const Api::MomentsCard*> cards;
    // Cards keep the reward's order, and one given twice is listed twice.
    for (const Api::CardReward& given : reward.cards()) {
        if (const Api::MomentsCard* card = _momentsViewModel->GetCard(given.set_id(), given.card_id())) {
            cards.push_back(card);
        }
    }
    const std::shared_ptr<MomentsAlbum> album = _momentsViewModel->Album();
    // The card pointers belong to the album, so the analytics are built and sent here, within the
    // call, while the album is held.
    MomentsPackAnalytics::Of(reward, purchaseRewardData, album ? album->Id : std::string(), cards)
        .Send(isWelcomePack);
}

}  // namespace Tovak::Application
