#include "lobby/views/layout/IconColumnSettle.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/Placement.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "platform/engine/ui/widgets/ScrollRect.h"

namespace Tovak::Application::Views {

namespace {

// How fast the content eases to its resting place (a share of the way a second), and how near counts as
// there, in world units.
constexpr float EaseRate = 14;
constexpr float Near = 0.5f;

float Top(const Engine::RectTransform& rect) {
    return rect.WorldCorners()[1].y;
}

float Bottom(const Engine::RectTransform& rect) {
    return rect.WorldCorners()[0].y;
}

// The tops of the active children of every vertical layout from `node` down.
void IconTops(const Engine::SceneObject& node, std::vector<float>& tops) {
    if (node.GetComponent<Engine::VerticalLayoutGroup>() == nullptr) {
        return;
    }
    for (Engine::SceneObject* child : node.Children()) {
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(&child->Transform());
        if (!child->ActiveSelf() || rect == nullptr) {
            continue;
        }
        tops.push_back(Top(*rect));
        IconTops(*child, tops);
    }
}

}  // namespace

void IconColumnSettle::OnLateUpdate() {
    if (restingAt_ == Engine::Placement::Version()) {
        return;
    }
    Engine::ScrollRect* scroll = _scroll.Get();
    Engine::RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    const auto* frame = scroll != nullptr
                            ? dynamic_cast<const Engine::RectTransform*>(&scroll->Object().Transform())
                            : nullptr;
    if (content == nullptr || frame == nullptr || scroll->IsDragging() ||
        std::fabs(scroll->Velocity().y) > SettleSpeed) {
        return;
    }
    // How far the content stands scrolled up, and how far it can go.
    const float frameTop = Top(*frame);
    const float offset = Top(*content) - frameTop;
    const float reach = (Top(*content) - Bottom(*content)) - (frameTop - Bottom(*frame));
    if (reach <= Near) {
        restingAt_ = Engine::Placement::Version();
        return;
    }
    std::vector<float> tops;
    IconTops(content->Object(), tops);
    float target = 0;
    for (const float top : tops) {
        const float at = Top(*content) - top;
        if (at <= reach + Near && std::fabs(at - offset) < std::fabs(target - offset)) {
            target = at;
        }
    }
    if (std::fabs(target - offset) <= Near) {
        restingAt_ = Engine::Placement::Version();
        return;
    }
    scroll->StopMovement();
    const Core::FrameLoop* loop = Core::FrameLoop::Current();
    const float share =
        loop != nullptr ? std::min(1.0f, EaseRate * static_cast<float>(loop->DeltaTime())) : 1.0f;
    const float step = std::fabs(target - offset) <= 2 * Near ? target - offset : (target - offset) * share;
    // World units to the content's own, through its parent's scale.
    const float scale = content->Object().Transform().LossyScale().y / content->LocalScale().y;
    Engine::Vector2 at = content->AnchoredPosition();
    at.y += scale != 0 ? step / scale : step;
    content->SetAnchoredPosition(at);
}

}  // namespace Tovak::Application::Views
