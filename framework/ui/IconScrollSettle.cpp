#include "framework/ui/IconScrollSettle.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/Placement.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "platform/engine/ui/widgets/ScrollRect.h"

namespace Tovak::Framework {

namespace {

// How fast the content eases to its resting place (a share of the way a second), and how near counts as
// there, in world units.
constexpr float EaseRate = 14;
constexpr float Near = 0.5f;

// A stretch along the scroll in world units, growing from the frame's start (its top, or its left edge).
struct Span {
    float start = 0;
    float end = 0;
};

Span SpanOf(const Engine::RectTransform& rect, bool vertical) {
    const auto corners = rect.WorldCorners();
    return vertical ? Span{-corners[1].y, -corners[0].y} : Span{corners[0].x, corners[2].x};
}

bool LaysOut(const Engine::SceneObject& node, bool vertical) {
    return vertical ? node.GetComponent<Engine::VerticalLayoutGroup>() != nullptr
                    : node.GetComponent<Engine::HorizontalLayoutGroup>() != nullptr;
}

bool HasActiveChild(const Engine::SceneObject& node) {
    const auto& children = node.Children();
    return std::any_of(children.begin(), children.end(),
                       [](const Engine::SceneObject* child) { return child->ActiveSelf(); });
}

// The icons under `node`, a layout along the scroll, as spans from the content's start, in their order: its
// active children, and in place of a child that lays out icons of its own along the scroll, those.
void Icons(const Engine::SceneObject& node, bool vertical, float origin, std::vector<Span>& icons) {
    for (const Engine::SceneObject* child : node.Children()) {
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(&child->Transform());
        if (!child->ActiveSelf() || rect == nullptr) {
            continue;
        }
        if (LaysOut(*child, vertical) && HasActiveChild(*child)) {
            Icons(*child, vertical, origin, icons);
            continue;
        }
        const Span span = SpanOf(*rect, vertical);
        icons.push_back({span.start - origin, span.end - origin});
    }
}

// How far from `rest` the icons wholly inside a place of `length` from it reach; the place's length when
// none fits.
float WholeReach(const std::vector<Span>& icons, float rest, float length) {
    float reach = 0;
    for (const Span& icon : icons) {
        if (icon.start >= rest - Near && icon.end <= rest + length + Near) {
            reach = std::max(reach, icon.end - rest);
        }
    }
    return reach > 0 ? std::min(reach, length) : length;
}

// The frame's length along the scroll set to `length` world units, its start edge kept.
void SetLength(Engine::RectTransform& frame, bool vertical, float length) {
    const Engine::Vector3 scale = frame.Object().Transform().LossyScale();
    const float unit = vertical ? scale.y : scale.x;
    const float local = unit != 0 ? length / unit : length;
    const Engine::Rect rect = frame.Rect();
    if (std::fabs((vertical ? rect.height : rect.width) - local) > 0.01f) {
        frame.SetSizeWithCurrentAnchors(vertical ? Engine::RectAxis::Vertical : Engine::RectAxis::Horizontal,
                                        local);
    }
}

}  // namespace

void IconScrollSettle::Cut(Engine::RectTransform& frame, bool vertical, float length) {
    SetLength(frame, vertical, length);
    if (Engine::RectTransform* backing = _backing.Get()) {
        const Span frameSpan = SpanOf(frame, vertical);
        SetLength(*backing, vertical, std::max(0.0f, frameSpan.end - SpanOf(*backing, vertical).start));
    }
}

void IconScrollSettle::OnLateUpdate() {
    if (restingAt_ == Engine::Placement::Version()) {
        return;
    }
    Settle();
    ShowMarkers();
}

void IconScrollSettle::ShowMarkers() {
    if (_upperObjects.empty() && _bottomObjects.empty()) {
        return;
    }
    Engine::ScrollRect* scroll = _scroll.Get();
    Engine::RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    auto* frame =
        scroll != nullptr ? dynamic_cast<Engine::RectTransform*>(&scroll->Object().Transform()) : nullptr;
    if (content == nullptr || frame == nullptr) {
        return;
    }
    const bool vertical = scroll->Vertical();
    const Span view = SpanOf(*frame, vertical);
    const Span whole = SpanOf(*content, vertical);
    const Engine::Vector3 scale = frame->Object().Transform().LossyScale();
    const float distance = MarkerDistance * std::fabs(vertical ? scale.y : scale.x);
    const auto show = [](const std::vector<Engine::Ref<Engine::SceneObject>>& markers, bool shown) {
        for (const Engine::Ref<Engine::SceneObject>& marker : markers) {
            if (marker && marker->ActiveSelf() != shown) {
                marker->SetActive(shown);
            }
        }
    };
    show(_upperObjects, view.start - whole.start >= distance);
    show(_bottomObjects, whole.end - view.end >= distance);
}

void IconScrollSettle::Settle() {
    Engine::ScrollRect* scroll = _scroll.Get();
    Engine::RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    auto* frame =
        scroll != nullptr ? dynamic_cast<Engine::RectTransform*>(&scroll->Object().Transform()) : nullptr;
    const bool vertical = scroll != nullptr && scroll->Vertical();
    if (content == nullptr || frame == nullptr || scroll->IsDragging() ||
        std::fabs(vertical ? scroll->Velocity().y : scroll->Velocity().x) > SettleSpeed) {
        return;
    }
    // How far the content stands scrolled on, how long it is, and the frame's place.
    const Span view = SpanOf(*frame, vertical);
    const Span whole = SpanOf(*content, vertical);
    const float offset = view.start - whole.start;
    const float length = whole.end - whole.start;
    const float frameLength = view.end - view.start;
    const Engine::Vector3 scale = scroll->Object().Transform().LossyScale();
    const float place = _place > 0 ? _place * (vertical ? scale.y : scale.x) : frameLength;
    if (length <= place + Near) {
        if (_place > 0) {
            Cut(*frame, vertical, place);
        }
        restingAt_ = Engine::Placement::Version();
        return;
    }
    std::vector<Span> icons;
    Icons(content->Object(), vertical, whole.start, icons);
    // The rests: the start, and each icon's start up to the last rest.
    std::vector<float> rests{0};
    if (_place > 0) {
        float last = length;
        for (const Span& icon : icons) {
            if (length - icon.start <= place + Near) {
                last = std::min(last, icon.start);
            }
        }
        for (const Span& icon : icons) {
            if (icon.start > Near && icon.start <= last + Near) {
                rests.push_back(icon.start);
            }
        }
    } else {
        const float reach = length - frameLength;
        rests.push_back(reach);
        for (const Span& icon : icons) {
            if (icon.start > Near && icon.start <= reach + Near) {
                rests.push_back(icon.start);
            }
        }
    }
    float target = 0;
    for (const float rest : rests) {
        if (std::fabs(rest - offset) < std::fabs(target - offset)) {
            target = rest;
        }
    }
    if (std::fabs(target - offset) <= Near) {
        if (_place > 0) {
            Cut(*frame, vertical, WholeReach(icons, target, place));
        }
        restingAt_ = Engine::Placement::Version();
        return;
    }
    // On the way the frame is no longer than lets the content reach the rest.
    if (_place > 0 && frameLength > length - target) {
        Cut(*frame, vertical, length - target);
    }
    scroll->StopMovement();
    const Core::FrameLoop* loop = Core::FrameLoop::Current();
    const float share =
        loop != nullptr ? std::min(1.0f, EaseRate * static_cast<float>(loop->DeltaTime())) : 1.0f;
    const float step = std::fabs(target - offset) <= 2 * Near ? target - offset : (target - offset) * share;
    // World units to the content's own, through its parent's scale: the content moves up (left) to scroll on.
    const Engine::Vector3 contentScale = content->Object().Transform().LossyScale();
    const float unit =
        vertical ? contentScale.y / content->LocalScale().y : contentScale.x / content->LocalScale().x;
    const float local = unit != 0 ? step / unit : step;
    Engine::Vector2 at = content->AnchoredPosition();
    if (vertical) {
        at.y += local;
    } else {
        at.x -= local;
    }
    content->SetAnchoredPosition(at);
}

}  // namespace Tovak::Framework
