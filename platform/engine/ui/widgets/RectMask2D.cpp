/*
 * Works out a padded clipping rectangle and uses it both for the world corners and for the pointer
 * test, so the two agree. ClippersOf gathers the active clippers by walking from an object up to
 * its root.
 */
#include "platform/engine/ui/widgets/RectMask2D.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace Tovak::Engine {

Engine::Rect RectMask2D::ClipRect() const {
    const auto* rect = dynamic_cast<const RectTransform*>(&GetTransform());
    if (rect == nullptr) {
        return {};
    }
    const Engine::Rect bounds = rect->Rect();
    // Positive padding moves each edge inwards: a rectangle from 0 to 100 across with x 10 and z
    // 20 clips from 10 to 80.
    return Engine::Rect::MinMaxRect(bounds.XMin() + padding_.x, bounds.YMin() + padding_.y,
                                    bounds.XMax() - padding_.z, bounds.YMax() - padding_.w);
}

std::array<Vector3, 4> RectMask2D::ClipWorldCorners() const {
    const Engine::Rect clip = ClipRect();
    const Transform& transform = GetTransform();
    return {transform.TransformPoint({clip.XMin(), clip.YMin(), 0}),
            transform.TransformPoint({clip.XMin(), clip.YMax(), 0}),
            transform.TransformPoint({clip.XMax(), clip.YMax(), 0}),
            transform.TransformPoint({clip.XMax(), clip.YMin(), 0})};
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    const auto* rect = dynamic_cast<const RectTransform*>(&GetTransform());
    // The test uses the padded rectangle, so a point over the padding is refused. A disabled
    // clipper, or one without a RectTransform, refuses nothing.
    return !IsActiveAndEnabled() || rect == nullptr ||
           RectTransformUtility::ScreenPointToLocalPointInRect(*rect, ClipRect(), screenPoint, eventCamera)
               .has_value();
}

std::vector<RectMask2D*> RectMask2D::ClippersOf(const SceneObject& object) {
    std::vector<RectMask2D*> clippers;
    for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
        for (RectMask2D* clipper : at->GetComponents<RectMask2D>()) {
            if (clipper->IsActiveAndEnabled()) {
                clippers.push_back(clipper);
            }
        }
    }
    return clippers;
}

}  // namespace Tovak::Engine
