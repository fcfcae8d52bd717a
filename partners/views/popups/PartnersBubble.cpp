/*
 * Fills a speech bubble with typed content and shows it for a number of seconds. PartnersBubble
 * hands its data to a content view, which accepts the types it knows and throws on others. Show
 * and Hide share isShown_ and a cancellation source: Hide cancels the wait of a running Show and
 * resets the state itself.
 */
#include "partners/views/popups/PartnersBubble.h"

#include <stdexcept>
#include <string>

#include "partners/views/PartnersKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Try.h"

namespace Tovak::Application::Views {

void PartnersBubbleTextContent::SetData(const std::any& data) {
    // The pointer form of any_cast gives null on a mismatch and needs the exact type: a std::any
    // made from a string literal holds a const char* and is refused.
    const auto* text = std::any_cast<std::string>(&data);
    if (text == nullptr) {
        throw std::invalid_argument("PartnersBubbleTextContent supports only string data");
    }
    if (_label) {
        _label->SetText(*text);
    }
}

void PartnersBubbleTopRewardContent::SetData(const std::any& data) {
    if (const auto* rewards = std::any_cast<std::vector<Api::RewardItem>>(&data)) {
        if (_rewardText) {
            _rewardText->SetText(PartnersKit::PayoutText(*rewards));
        }
        if (_progressText) {
            _progressText->Object().SetActive(false);
        }
        return;
    }
    const auto* top = std::any_cast<PartnersTopRewardBubbleData>(&data);
    if (top == nullptr) {
        throw std::invalid_argument(std::string("Type ") + data.type().name() +
                                    " is not supported by PartnersBubbleTopRewardContent");
    }
    if (_rewardText) {
        _rewardText->SetText(PartnersKit::PayoutText(top->Rewards));
    }
    if (_progressText) {
        _progressText->SetText(std::to_string(top->MilestonesCompleted) + "/" +
                               std::to_string(top->Milestones));
    }
}

void PartnersBubble::OnDestroy() {
    Hide();
    ADisposableView::OnDestroy();
}

void PartnersBubble::SetData(const std::any& data) {
    if (_content) {
        _content->SetData(data);
    }
}

Tasks::Task<> PartnersBubble::Show(int seconds, Tasks::CancellationToken token) {
    // Either side can end the wait: the caller through its token, or Hide through delayCts_. A
    // token cancelled beforehand means the bubble is not shown at all.
    Tasks::CancellationTokenSource linked =
        Tasks::CancellationTokenSource::CreateLinkedTokenSource({delayCts_->Token(), token});
    if (isShown_ || linked.Token().IsCancellationRequested()) {
        co_return;
    }
    const Core::LivenessToken alive = Token();
    isShown_ = true;
    SetState(1);
    const Tasks::Outcome<void> waited =
        co_await Tasks::Try(Tasks::Delay(Core::TimeSpan::FromSeconds(seconds), linked.Token()));
    // A cancelled wait must not touch the state. If Hide runs during Show(3) and a new Show
    // follows at once, the old wait wakes up here and leaves the new bubble alone.
    if (!alive || !waited.Succeeded()) {
        co_return;
    }
    isShown_ = false;
    SetState(0);
}

void PartnersBubble::Hide() {
    // A cancelled source stays cancelled, so a new one takes its place; otherwise each later Show
    // would return at its first check.
    delayCts_->Cancel();
    *delayCts_ = Tasks::CancellationTokenSource();
    isShown_ = false;
    SetState(0);
}

void PartnersBubble::SetPosition(std::optional<float> x, std::optional<float> y) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(&Object().Transform());
    if (rect == nullptr) {
        return;
    }
    // An axis without a value keeps its place: at (10, 20), x = 50 and no y gives (50, 20).
    const Engine::Vector2 at = rect->AnchoredPosition();
    rect->SetAnchoredPosition({x.value_or(at.x), y.value_or(at.y)});
}

// Without an animator the bubble's first child stands for the state: shown at 1, hidden at 0.
void PartnersBubble::SetState(int state) {
    if (_animator) {
        _animator->SetInteger("state", state);
    } else if (Object().ChildCount() > 0) {
        Object().Child(0).SetActive(state == 1);
    }
}

}  // namespace Tovak::Application::Views
