/*
 * Makes and moves the tokens that fly over the machine. SlotFlyEffects::Create() builds a hidden
 * token under the parent and returns a handle to its view. The caller activates it, calls
 * FlyToTarget() and finally passes it to Destroy(), since dropping the handle alone removes
 * nothing from the scene.
 */
#include "slots/room/views/SlotFlyEffectView.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "slots/room/views/SlotShapes.h"

namespace Tovak::SlotClient {

namespace {

// The token as seen over the reels: a symbol's picture at three quarters of its size, over the frame.
constexpr float TokenScale = 0.75f;
constexpr int TokenOrder = SlotShapes::LineOrder + 1;

// What the engine holds: the view's object, shown or hidden, and its flight.
class FlyEffectHandle final : public ISlotFlyEffect {
public:
    explicit FlyEffectHandle(SlotFlyEffectView& view) : _view(&view) {}

    void SetActive(bool active) override {
        if (SlotFlyEffectView* view = _view.Get()) {
            view->Object().SetActive(active);
        }
    }
    void FlyToTarget(Engine::Vector3 from, Engine::Vector3 to, float duration) override {
        if (SlotFlyEffectView* view = _view.Get()) {
            view->FlyToTarget(from, to, duration);
        }
    }
    SlotFlyEffectView* View() const { return _view.Get(); }

private:
    Engine::Ref<SlotFlyEffectView> _view;
};

}  // namespace

void SlotFlyEffectView::FlyToTarget(Engine::Vector3 from, Engine::Vector3 to, float duration) {
    Engine::Transform& transform = Object().Transform();
    // A glide still running would go on pulling the token to its old target, so it is stopped
    // before the token is put at the new start.
    if (_flight->IsActive()) {
        _flight->Kill();
    }
    transform.SetPosition(from);
    *_flight = Tween::DOMove(transform, to, duration).SetEase(Tween::Ease::InOutSine);
}

// A hidden token counts as not flying even if its tween is still active, because hiding the object
// doesn't kill the glide here.
bool SlotFlyEffectView::IsFlying() const {
    return Object().ActiveInHierarchy() && _flight->IsActive();
}

SlotFlyEffects::SlotFlyEffects(Engine::Transform& parent) : _parent(&parent) {}

std::shared_ptr<ISlotFlyEffect> SlotFlyEffects::Create(SlotFlyEffectKind kind, Engine::Vector3 at) {
    Engine::Transform* parent = _parent.Get();
    if (parent == nullptr) {
        return nullptr;
    }
    const bool wild = kind == SlotFlyEffectKind::RandomWild;
    Engine::SceneObject& object = parent->Object().CreateChild(wild ? "FX_RandomWild" : "FX_SlotBuck");
    SlotShapes::Picture(object, "Art", wild ? "Slots/Wild" : "Slots/Coin", {}, TokenOrder);
    // Set in world space once the object has its parent, so the parent's own place doesn't shift
    // it.
    object.Transform().SetPosition(at);
    object.Transform().SetLocalScale({TokenScale, TokenScale, 1});
    auto& view = object.AddComponent<SlotFlyEffectView>();
    view.SetKind(kind);
    object.SetActive(false);
    return std::make_shared<FlyEffectHandle>(view);
}

void SlotFlyEffects::Destroy(const std::shared_ptr<ISlotFlyEffect>& effect) {
    // A null effect or one of another class casts to null and is ignored, as is a handle whose
    // view is already gone.
    const auto* handle = dynamic_cast<const FlyEffectHandle*>(effect.get());
    if (SlotFlyEffectView* view = handle != nullptr ? handle->View() : nullptr) {
        view->Object().Destroy();
    }
}

}  // namespace Tovak::SlotClient
