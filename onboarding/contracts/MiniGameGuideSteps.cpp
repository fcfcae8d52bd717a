/*
 * Maps a mini game's state changes to steps of the guided round. OnMiniGameStateChanged does
 * nothing while the guide is inactive; otherwise the state alone decides, or, in the default
 * branch, the open flag together with the collections service.
 */
#include "onboarding/contracts/MiniGameGuideSteps.h"

#include <utility>

#include "collections/contracts/ICollectionsService.h"
#include "onboarding/contracts/IPostTutorialService.h"

namespace Tovak::Application {

namespace {

constexpr int WaitingStep = 3;
constexpr int RoundUnderWayStep = 4;

}  // namespace

MiniGameGuideSteps::MiniGameGuideSteps(std::shared_ptr<IPostTutorialService> guide,
                                       std::shared_ptr<ICollectionsService> collections)
    : guide_(std::move(guide)), collections_(std::move(collections)) {}

void MiniGameGuideSteps::OnMiniGameStateChanged(Framework::MiniGameState state, bool open) const {
    if (!guide_->IsActiveNow()) {
        return;
    }
    switch (state) {
        case Framework::MiniGameState::Forced:
            // The answer is not looked at: with the guide already at step 4 the step stays 4, yet
            // the graphics are cleared and the event is sent.
            guide_->TrySetStep(WaitingStep);
            guide_->ClearAllGraphics();
            guide_->FormAndSendAnalytics(Framework::AnalyticsHook::funnel_first_round_minigame_showed, false);
            return;
        case Framework::MiniGameState::Optional:
        case Framework::MiniGameState::GetReadyForBingo:
            return;
        // Takes every state not named above, so a value added to the enum lands here too.
        default:
            if (open && !collections_->HasCollectionPrizes()) {
                guide_->TrySetStep(RoundUnderWayStep);
            }
            return;
    }
}

}  // namespace Tovak::Application
