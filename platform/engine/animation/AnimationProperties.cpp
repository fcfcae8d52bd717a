/*
 * Keeps the list of properties that clips can move and finds the one a curve's name means on a
 * given object. The list is filled with the built-in properties on first use; Register then adds
 * to it or replaces an entry, and Resolve goes through it in order, so the earlier of two matches
 * wins. Each entry has its own allocation, so the pointers Resolve hands out stay good while the
 * list grows.
 */
#include "platform/engine/animation/AnimationProperties.h"

#include <memory>
#include <tuple>
#include <utility>

#include "platform/core/Console.h"
#include "platform/engine/animation/UiAnimationProperties.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::Engine {

namespace {

// The fourth channel is unused for vectors: it is filled with 0 here and ignored by ToVector.
PropertyValues FromVector(Vector3 v) {
    return {v.x, v.y, v.z, 0};
}

Vector3 ToVector(const PropertyValues& values) {
    return {values[0], values[1], values[2]};
}

const std::vector<std::string> xyz = {"x", "y", "z"};

// Exactly the same: an animation that holds a value sets nothing, so nothing counts as moved (Placement).
bool Same(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Flipping all four signs gives the same rotation but counts as different here, which costs no
// more than an extra write.
bool Same(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

std::vector<std::unique_ptr<AnimatableProperty>> BuiltIn() {
    std::vector<std::unique_ptr<AnimatableProperty>> made;
    auto add = [&made](AnimatableProperty property) {
        made.push_back(std::make_unique<AnimatableProperty>(std::move(property)));
    };
    add(AnimationProperties::OfComponent<Transform>(
        "localPosition", xyz, [](const Transform& t) { return FromVector(t.LocalPosition()); },
        [](Transform& t, const PropertyValues& v) {
            if (!Same(t.LocalPosition(), ToVector(v))) {
                t.SetLocalPosition(ToVector(v));
            }
        }));
    add(AnimationProperties::OfComponent<Transform>(
        "localScale", xyz, [](const Transform& t) { return FromVector(t.LocalScale()); },
        [](Transform& t, const PropertyValues& v) {
            if (!Same(t.LocalScale(), ToVector(v))) {
                t.SetLocalScale(ToVector(v));
            }
        }));
    add(AnimationProperties::OfComponent<Transform>(
        "localEulerAngles", xyz, [](const Transform& t) { return FromVector(t.LocalEulerAngles()); },
        [](Transform& t, const PropertyValues& v) {
            // Compared as rotations and not angle by angle, because different angles can describe
            // the same rotation.
            if (!Same(t.LocalRotation(), Quaternion::Euler(ToVector(v)))) {
                t.SetLocalEulerAngles(ToVector(v));
            }
        }));
    // The flag belongs to the object, but a binding needs a component as its target, so the
    // object's transform stands in. Having no channels, it is named by a curve as plain "active"
    // and uses channel 0.
    AnimatableProperty active = AnimationProperties::OfComponent<Transform>(
        "active", {},
        [](const Transform& t) { return PropertyValues{t.Object().ActiveSelf() ? 1.0f : 0.0f}; },
        [](Transform& t, const PropertyValues& v) { t.Object().SetActive(v[0] >= 0.5f); });
    // Distinct from the transform's own properties, so that another "active" may sit beside it.
    active.componentType = Di::TypeOf<SceneObject>();
    add(std::move(active));
    for (AnimatableProperty& property : UiAnimationProperties()) {
        add(std::move(property));
    }
    return made;
}

// Built at the first call, from Register or Resolve, so the built-in properties come before any
// that are registered and win over them where both fit an object.
std::vector<std::unique_ptr<AnimatableProperty>>& Registry() {
    static std::vector<std::unique_ptr<AnimatableProperty>> registry = BuiltIn();
    return registry;
}

}  // namespace

void AnimationProperties::Register(AnimatableProperty property) {
    // Channels index straight into the four values of PropertyValues, so a fifth would reach past
    // the array. The three functions are called later without a check, and an empty one would
    // throw there.
    if (property.channels.size() > std::tuple_size_v<PropertyValues> || !property.find || !property.read ||
        !property.write) {
        Core::Console::Error("The animatable property \"" + property.name +
                             "\" is refused: it needs a find, a read and a write, and at most four channels");
        return;
    }
    auto& registry = Registry();
    for (auto& existing : registry) {
        if (existing->name == property.name && existing->componentType == property.componentType) {
            // In place, so that properties already bound stay valid.
            *existing = std::move(property);
            return;
        }
    }
    registry.push_back(std::make_unique<AnimatableProperty>(std::move(property)));
}

PropertyBinding AnimationProperties::Resolve(SceneObject& object, std::string_view propertyName) {
    // Split at the last dot, so a property name may contain dots itself: "a.b.x" means channel "x"
    // of "a.b".
    const std::size_t dot = propertyName.rfind('.');
    for (const auto& property : Registry()) {
        int channel = -1;
        // A property without channels must match the whole name, so "alpha" fits it and "alpha.x"
        // does not.
        if (property->channels.empty()) {
            if (property->name == propertyName) {
                channel = 0;
            }
        } else if (dot != std::string_view::npos && property->name == propertyName.substr(0, dot)) {
            const std::string_view wanted = propertyName.substr(dot + 1);
            for (std::size_t i = 0; i < property->channels.size(); ++i) {
                if (property->channels[i] == wanted) {
                    channel = static_cast<int>(i);
                }
            }
        }
        if (channel < 0) {
            continue;
        }
        // A matching name is not enough: when the object lacks the component, the search goes on.
        // That is how "color" can pass over one class and bind to another that the object does
        // have.
        if (Component* target = property->find(object)) {
            return PropertyBinding{target, property.get(), channel};
        }
    }
    return {};
}

}  // namespace Tovak::Engine
