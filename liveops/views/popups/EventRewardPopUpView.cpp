/*
 * Fills the stage reward pop-up from one BonusReward and reports it to analytics. SetData drives
 * the badge, the reward tiles and the title picture, then registers a close event carrying the
 * same values as the shown one. The picture arrives through a callback, and the panel takes its
 * full height only once a texture is there. SetPopupActive turns the number of shown rewards into
 * the animator's state, so the tiles need their payout before it runs.
 */
#include "liveops/views/popups/EventRewardPopUpView.h"

#include <algorithm>
#include <utility>

#include "economy/contracts/popups/RewardView.h"
#include "framework/analytics/AnalyticsData.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/analytics/AnalyticsHook.h"
#include "framework/logging/Log.h"
#include "framework/utils/Utils.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/EventRewardDataExtensions.h"
#include "protocol/EventTypeExtensions.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Application::Views {

void EventRewardPopUpView::Init(std::shared_ptr<IEventService> eventService,
                                Di::Optional<Framework::IApplicationService> applicationService) {
    _eventService = std::move(eventService);
    _applicationService = std::move(applicationService);
}

void EventRewardPopUpView::SetData(const Api::BonusReward& bonusReward) {
    const Api::EventRewardData& data = bonusReward.event_reward_data();
    if (_badge && _eventService != nullptr) {
        _badge->SetCounter(_eventService->GetPendingEventRewardsCount(data.event_id()));
    }
    if (RewardView* view = _rewardView.Get()) {
        view->SetPayout(
            std::vector<Api::RewardItem>(bonusReward.payout().begin(), bonusReward.payout().end()));
        // Only the first unlockable is passed on. A reward without one passes null rather than
        // skipping the call, so the tiles are told in both cases.
        view->SetUnlockable(bonusReward.unlockables_size() > 0 ? &bonusReward.unlockables(0) : nullptr);
    }
    SetupTitle(bonusReward);
    // The completed and shown events go out on each call of SetData, so calling it again just to
    // refresh the view would report the same reward twice.
    Framework::AnalyticsEvent::Send(
        Framework::AnalyticsHook::game_event_completed,
        Framework::AnalyticsData{
            {"event_name", data.event_name()},
            {"event_target_type", Api::EventRewardDataExtensions::GetCurrentEventTask(data)},
            {"event_target", Api::EventRewardDataExtensions::GetCurrentProgress(data)}});
    // Stage 0 is reported for an event without staged data, and a missing application service is
    // reported as "lobby".
    const int stage = data.has_staged_data() ? data.staged_data().stage_number() : 0;
    const bool inGame = _applicationService != nullptr && _applicationService->IsAnyGameState();
    const Framework::AnalyticsData shown{
        {"event_name", data.event_name()}, {"event_stage", stage}, {"location", inGame ? "round" : "lobby"}};
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::event_popup_shown, shown);
    // The values are captured by copy because the callback runs after SetData has returned.
    SetDoOnClose([shown] {
        Framework::AnalyticsEvent::SendLimited(20, Framework::AnalyticsHook::event_popup_closed, shown);
    });
}

void EventRewardPopUpView::SetupTitle(const Api::BonusReward& bonusReward) {
    // Hiding the picture and dropping the previous request come before the early returns, so a
    // reward without a picture can't keep, or later receive, the one asked for by an earlier call.
    ShowTitle(false);
    _imageLoading->Set(Rx::Disposable());
    if (!bonusReward.has_event_reward_data() || ImageViewModel == nullptr) {
        return;
    }
    const Api::EventRewardData& data = bonusReward.event_reward_data();
    if (!Api::EventTypeExtensions::IsCollectable(data.event_type()) || data.image_url().empty()) {
        return;
    }
    // The callback holds a bare `this`, so the request must not outlive the view; _imageLoading
    // owns it. A null texture leaves the title hidden and the panel short.
    _imageLoading->Set(
        ImageViewModel->RequestTexture2D(data.image_url(), [this](std::shared_ptr<Engine::Texture> texture) {
            if (_titleImage && texture != nullptr) {
                _titleImage->SetTexture(std::move(texture));
                ShowTitle(true);
            }
        }));
}

void EventRewardPopUpView::ShowTitle(bool shown) {
    if (_titleImage) {
        _titleImage->Object().SetActive(shown);
    }
    // A height of 0 means the template set none, and the panel keeps its size. With the template's
    // 1196 and 330, the panel is 1196 tall with the picture and 866 without.
    if (_panel && _panelHeight > 0) {
        _panel->SetSizeDeltaY(_panelHeight - (shown ? 0 : _titleSpace));
    }
}

void EventRewardPopUpView::SetPayout(const std::vector<Api::RewardItem>& payout) {
    Application::EventRewardPopUpView::SetPayout(Framework::Utils::ComposeMomentsPackRewardItems(payout));
}

void EventRewardPopUpView::SetPopupActive(bool active) {
    const int shown = _rewardView ? _rewardView->ActiveRewardsCount : 0;
    const std::string line =
        Core::Format("EventBonusRewardPopUpView::SetPopupActive({0}): {1}", active ? "True" : "False", shown);
    if (shown < 1) {
        Framework::Log::Error(line);
    } else {
        Framework::Log::Info(line);
    }
    SetInputActive(active);
    if (Engine::Animator* animator = Animator()) {
        // The state is set whatever `active` is. The clamp turns 0 into 1, as state 0 would leave
        // the panel closed at scale zero, and 6 into 4, the highest count with a transition.
        animator->SetInteger(StateParameterName, std::clamp(shown, 1, MaximumRewardsSupportedByAnimation));
    }
}

// Both collect, with the reward pop-ups' sound at the press that starts the collection (not again at the
// confirmation the collection ends with).
void EventRewardPopUpView::Confirm() {
    PlayCollectSound();
    Application::EventRewardPopUpView::Confirm();
}

void EventRewardPopUpView::Close() {
    PlayCollectSound();
    Application::EventRewardPopUpView::Close();
}

void EventRewardPopUpView::PlayCollectSound() {
    // Confirm and Close call this before their base methods, so both flags are read as they stood
    // before the press.
    if (AudioService != nullptr && !IsCollecting() && !HasCollected()) {
        AudioService->PlaySound(Framework::AudioItem::RewardPopupAppearance);
    }
}

void EventRewardPopUpView::OnDestroy() {
    // Disposed before the base teardown, so a late texture doesn't reach a view being destroyed.
    _imageLoading->Dispose();
    Application::EventRewardPopUpView::OnDestroy();
}

}  // namespace Tovak::Application::Views
