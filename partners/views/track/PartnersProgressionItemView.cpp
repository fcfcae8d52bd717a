/*
 * Shows one collab's progression item as a picture or animator state chosen by the number of
 * milestones reached. Setup derives that state from the score last seen, and ChangeState then
 * advances it by one per call, while UpdateProgress plays the current state's score effect without
 * changing it. Both wait on tokenSource_, which Setup and OnDestroy cancel. Glow runs apart from
 * them, from OnStart until the item is destroyed.
 */
#include "partners/views/track/PartnersProgressionItemView.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "framework/contracts/IAudioService.h"
#include "framework/logging/Log.h"
#include "platform/core/Random.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Try.h"

namespace Tovak::Application::Views {
namespace {

using Framework::Log;

}  // namespace

void PartnersProgressionItemView::SetImages(std::vector<std::shared_ptr<Engine::Sprite>> images) {
    _progressImages = std::move(images);
    // The lists may differ in length: images without a matching sprite keep the one they have, and
    // extra sprites are only stored.
    for (std::size_t i = 0; i < _stateImages.size(); ++i) {
        if (_stateImages[i] && i < _progressImages.size()) {
            _stateImages[i]->SetSprite(_progressImages[i]);
        }
    }
}

void PartnersProgressionItemView::Setup(const Api::PartnersCollab* collab) {
    // Ends the waits of the collab shown before; the new source serves those started from now on.
    tokenSource_->Cancel();
    *tokenSource_ = Tasks::CancellationTokenSource();
    if (collab == nullptr) {
        collab_.reset();
        Object().SetActive(false);
        return;
    }
    collab_ = *collab;
    Object().SetActive(true);
    // The total as the player last saw it.
    const int seen =
        collab->collected_points() + (partners_ ? partners_->GetSeenPartnersScore(collab->collab_id()) : 0);
    const auto& milestones = collab->milestones();
    // The position of the first unmet milestone equals the number reached, given ascending points.
    // With 10, 30, 60 and 35 seen, it is 2, so currentStateIndex_ becomes 1 and State() returns 2.
    // If all are met, it is the full count.
    const auto next =
        std::find_if(milestones.begin(), milestones.end(),
                     [seen](const Api::PartnersMilestone& m) { return seen < m.required_points(); });
    const int reached = static_cast<int>(next - milestones.begin());
    currentStateIndex_ = reached - 1;
    ShowState(reached);
}

void PartnersProgressionItemView::ShowState(int state) {
    if (_itemUpgradeAnimator) {
        _itemUpgradeAnimator->Rebind();
        // Set after Rebind, so that the rebind can't undo it.
        _itemUpgradeAnimator->SetInteger("state", state);
        return;
    }
    // The pictures past the last stand for it.
    const int shown = std::min(state, static_cast<int>(_stateImages.size()) - 1);
    for (std::size_t i = 0; i < _stateImages.size(); ++i) {
        if (_stateImages[i]) {
            _stateImages[i]->Object().SetActive(static_cast<int>(i) == shown);
        }
    }
}

Tasks::Task<> PartnersProgressionItemView::UpdateProgress() {
    // The index equals State(): it is 0 before any milestone, as currentStateIndex_ then is -1.
    const std::size_t next = static_cast<std::size_t>(currentStateIndex_ + 1);
    if (!collab_ || next >= _updateScore.size() || !_updateScore[next]) {
        co_return;
    }
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::BakeProgressUpdate);
    }
    Engine::SceneObject& effect = *_updateScore[next];
    effect.SetActive(true);
    const Core::LivenessToken alive = Token();
    const Tasks::Outcome<void> waited = co_await Tasks::Try(
        Tasks::Delay(Core::TimeSpan::FromSeconds(_updateScoreFxsTime), tokenSource_->Token()));
    // A new Setup or the item's end cancelled the wait: the effect stays as it is.
    if (alive && waited.Succeeded() && _updateScore[next]) {
        _updateScore[next]->SetActive(false);
    }
}

Tasks::Task<> PartnersProgressionItemView::ChangeState() {
    if (!collab_) {
        co_return;
    }
    // Moves on by exactly one, so call it once per milestone reached.
    ++currentStateIndex_;
    const int reached = currentStateIndex_ + 1;
    if (AudioService) {
        AudioService->PlaySound(reached == collab_->milestones_size()
                                    ? Framework::AudioItem::LegendaryWinSound
                                    : Framework::AudioItem::LevelUpReward);
    }
    ShowState(reached);
    // Try absorbs a cancelled delay, so the caller's await completes normally, only sooner. No
    // member is used afterwards, hence no liveness check.
    co_await Tasks::Try(
        Tasks::Delay(Core::TimeSpan::FromSeconds(_changeGraphicDelay), tokenSource_->Token()));
}

void PartnersProgressionItemView::OnStart() {
    ADisposableView::OnStart();
    // With both delays at 0 the loop in Glow would have no pause between rounds.
    if (_glowMinDelay != 0 || _glowMaxDelay != 0) {
        Glow().Forget();
    }
}

void PartnersProgressionItemView::OnDestroy() {
    tokenSource_->Cancel();
    ADisposableView::OnDestroy();
}

Tasks::Task<> PartnersProgressionItemView::Glow() {
    const Core::LivenessToken alive = Token();
    // Not tokenSource_, which each Setup cancels: the glow has to outlast a change of collab.
    const Tasks::CancellationToken destroyed = CancelOnDestroy();
    while (alive) {
        const float wait = Core::Random::Shared().Range(_glowMinDelay, _glowMaxDelay);
        const Tasks::Outcome<void> waited =
            co_await Tasks::Try(Tasks::Delay(Core::TimeSpan::FromSeconds(wait), destroyed));
        if (!alive || !waited.Succeeded()) {
            co_return;
        }
        ++glows_;
        for (const Engine::Ref<Engine::Animation>& glow : _glowAnimations) {
            // Animations on inactive objects are skipped, though the round still counts in glows_.
            // Stop comes before Play so that one still running starts over.
            if (glow && glow->Object().ActiveInHierarchy()) {
                glow->Stop();
                glow->Play();
            }
        }
    }
}

}  // namespace Tovak::Application::Views
