/*
 * Fills a bubble's content from a std::any, whose exact held type decides what is shown. The
 * bubble forwards its data and its reward count to the content it refers to, and a content that
 * does not recognise the type throws before it changes anything on screen.
 */
#include "liveops/views/goldenball/GoldenBallDropBubble.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "economy/contracts/popups/RewardView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/Unlockable.pb.h"

namespace Tovak::Views {

void GoldenBallDropBubbleTextContent::SetData(const std::any& data) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing bad_any_cast. The
    // match is exact, so a literal stored as const char* is refused.
    const auto* text = std::any_cast<std::string>(&data);
    if (text == nullptr) {
        throw std::invalid_argument("GoldenBallDropBubbleTextContent supports only string data");
    }
    _label->SetText(*text);
}

int GoldenBallDropBubbleTopRewardContent::ActiveRewardsCount() const {
    return _rewardView->ActiveRewardsCount;
}

void GoldenBallDropBubbleTopRewardContent::SetData(const std::any& data) {
    // A plain list is recognised before the track's data.
    if (const auto* rewards = std::any_cast<std::vector<Api::RewardItem>>(&data)) {
        _rewardView->SetPayout(*rewards);
        _progressText->Object().SetActive(false);
        return;
    }
    if (const auto* top = std::any_cast<GoldenBallDropTopRewardBubbleData>(&data)) {
        // An empty shared pointer goes on as null, for a bubble with no cosmetic.
        _rewardView->SetUnlockable(top->UnlockablesReward.get());
        _rewardView->SetPayout(top->Rewards);
        _progressText->SetText(fmt::format("{0}/{1}", top->MilestonesCompleted, top->Milestones));
        return;
    }
    throw std::invalid_argument(
        fmt::format("Type {0} is not supported by GoldenBallDropBubbleTopRewardContent", data.type().name()));
}

// At (10, 5), a call with no x and a y of 40 moves the bubble to (10, 40).
void GoldenBallDropBubble::SetPosition(std::optional<float> x, std::optional<float> y) {
    auto& rect = Object().TransformAs<Engine::RectTransform>();
    const Engine::Vector2 at = rect.AnchoredPosition();
    rect.SetAnchoredPosition({x.value_or(at.x), y.value_or(at.y)});
}

}  // namespace Tovak::Views
