#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/di/Declarations.h"
#include "platform/engine/device/AspectRatio.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/GridLayoutGroup.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"

namespace Tovak::Framework {

// The entry of a per-class array for the device's class, when the array has one.
template <class T>
std::optional<T> ForCurrentAspectRatio(const std::vector<T>& values, Engine::AspectRatio ratio) {
    const auto index = static_cast<std::size_t>(ratio);
    if (index >= values.size()) {
        return std::nullopt;
    }
    return values[index];
}

// The steps the adaptation components share: their rule applied in the creation step (play on awake) or
// before the first frame, and the component removed once applied when it plays once.
class AAspectRatioAdaptationStep : public Engine::Component {
public:
    bool _playOnAwake = false;
    bool _playOnce = false;

    // Applies the rule for the device's class now.
    void UpdatePosition();

protected:
    void OnCreate() override;
    void OnStart() override;

    virtual void Find() {}
    virtual void Apply(Engine::AspectRatio ratio) = 0;
    virtual void AfterApplied() {}

private:
    Engine::AspectRatio Current() const;
};

// Per class: the size delta, scale and anchored position of a UI element, or the scale and local position
// of another object; it may then deactivate its object.
class AspectRatioAdaptation : public AAspectRatioAdaptationStep {
public:
    std::vector<Engine::Vector3> _scale;
    std::vector<Engine::Vector3> _scaleOriginal;
    std::vector<Engine::Vector3> _position;
    bool _disableAfterUpdate = false;

protected:
    void Find() override { _rectTransform = dynamic_cast<Engine::RectTransform*>(&GetTransform()); }
    void Apply(Engine::AspectRatio ratio) override;
    void AfterApplied() override;

private:
    Engine::Ref<Engine::RectTransform> _rectTransform;
};

// Per class: a grid layout group's top padding and constraint count.
class AspectRatioAdaptationGridLayout : public AAspectRatioAdaptationStep {
public:
    std::vector<int> _paddingTop;
    std::vector<int> _constraintCount;

protected:
    void Find() override;
    void Apply(Engine::AspectRatio ratio) override;

private:
    Engine::Ref<Engine::GridLayoutGroup> _gridLayout;
    bool _isGridLayout = false;
};

// Per class: a vertical layout group's top padding.
class AspectRatioAdaptationVerticalLayout : public AAspectRatioAdaptationStep {
public:
    std::vector<int> _paddingTop;

protected:
    void Find() override;
    void Apply(Engine::AspectRatio ratio) override;

private:
    Engine::Ref<Engine::VerticalLayoutGroup> _gridLayout;
    bool _isGridLayout = false;
};

// Shows its objects only on the tallest screens (19:9).
class AspectRatioAdaptationIPhoneXActivation : public AAspectRatioAdaptationStep {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> _iPhoneXObjects;
    using Level = Di::Level<AspectRatioAdaptationIPhoneXActivation>;
    using References = Engine::References<&AspectRatioAdaptationIPhoneXActivation::_iPhoneXObjects>;

protected:
    void Apply(Engine::AspectRatio ratio) override;
};

}  // namespace Tovak::Framework
