/*
 * Spreads an object's active children along the path component found on that same object. Enabling
 * looks up the path and lays out once, and each update lays out again, so children switched on or
 * off are taken up without any notice. Places are fractions of the path from 0 to 1, to which the
 * time offset is added last.
 */
#include "collections/moments/views/PathLayoutGroup.h"

#include <algorithm>
#include <limits>

#include "collections/moments/views/Path2D.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::Application::Views {

void PathLayoutGroup::OnEnable() {
    path = Object().GetComponent<Path2D>();
    SetChildren();
}

void PathLayoutGroup::SetChildren() {
    // Without a path the children keep the positions they have.
    if (path == nullptr) {
        return;
    }
    items.clear();
    const Engine::SceneObject& object = Object();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Engine::SceneObject& child = object.Child(i);
        if (child.ActiveSelf()) {
            items.push_back(&child.Transform());
        }
    }
    if (items.empty()) {
        return;
    }
    auto place = [this](Engine::Transform& item, float at) {
        item.SetLocalPosition(path->GetPoint(at));
        // The curve is read at the place as given, time offset included; any wrapping into 0 to 1
        // is left to the path.
        const float scale = scaleCurve.Evaluate(at);
        item.SetLocalScale({scale, scale, scale});
    };
    const std::size_t n = items.size();
    // A lone child goes to the middle under every rule, which also keeps FillSpaceBetween from
    // dividing by count - 1 = 0.
    if (n == 1) {
        place(*items[0], timeOffset + 0.5F);
        return;
    }
    const float count = static_cast<float>(n);
    // Spacing becomes a fraction of the length, with a floor against a zero length and a cap that
    // keeps the row on the path. Length 100, spacing 10 and three children give a step of 0.1 and
    // a start of 0.4, so the places are 0.4, 0.5 and 0.6.
    const float step = std::min(
        spacing / std::max(path->GetLength(), std::numeric_limits<float>::denorm_min()), 1.0F / count);
    const float start = (1 - step * (count - 1)) * 0.5F;
    for (std::size_t i = 0; i < n; ++i) {
        const float index = static_cast<float>(i);
        float at = 0;
        switch (distributionMethod) {
            case DistributionMethod::Fixed:
                at = start + step * index;
                break;
            case DistributionMethod::FillSpaceBetween:
                at = index / (count - 1);
                break;
            case DistributionMethod::FillSpaceAround:
                // Half a share is left free at both ends: three children stand at 1/6, 1/2 and
                // 5/6, where FillSpaceBetween gives 0, 1/2 and 1.
                at = 1 / (2 * count) + index / count;
                break;
        }
        place(*items[i], at + timeOffset);
    }
}

}  // namespace Tovak::Application::Views
