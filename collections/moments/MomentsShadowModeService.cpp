#include "collections/moments/MomentsShadowModeService.h"

#include <string>
#include <utility>

#include "collections/contracts/IMomentsViewModel.h"
#include "collections/contracts/MomentsAlbum.h"
#include "collections/moments/MomentsPackAnalytics.h"
#include "framework/analytics/AnalyticsEvent.h"

namespace Tovak::Application {

MomentsShadowModeService::MomentsShadowModeService(std::shared_ptr<IMomentsViewModel> momentsViewModel)
    : _momentsViewModel(std::move(momentsViewModel)) {}

void MomentsShadowModeService::LogIntroPackShow() {
    const std::shared_ptr<MomentsAlbum> album = _momentsViewModel->Album();
    Framework::AnalyticsEvent::Send(
        Framework::AnalyticsHook::bingo_moments_intro_popup,
        Framework::AnalyticsData{{"album_id", album ? album->Id : std::string()}});
}

void MomentsShadowModeService::LogShadowPackShownAndOpened(
    const Api::PackReward& reward, const Api::MomentsPackPurchaseRewardData* purchaseRewardData,
    bool isWelcomePack) {
    MomentsPackAnalytics::Of(reward, purchaseRewardData, *_momentsViewModel).Send(isWelcomePack);
}

}  // namespace Tovak::Application
