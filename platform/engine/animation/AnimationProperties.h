#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/TypeId.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Engine {

// Up to four channels of one property: x, y, z of a vector, r, g, b, a of a colour, or one float.
using PropertyValues = std::array<float, 4>;

// A property that clips can move: on which component of an object it sits, and how it is read and written
// (all channels at once, so that a colour or a rotation is written whole).
struct AnimatableProperty {
    // "localScale", "color", "alpha".
    std::string name;
    // "x", "y", "z" for a vector: a curve then names one as "localScale.x". Empty for a single float, which a
    // curve names by the property's name alone.
    std::vector<std::string> channels;
    // The class the property belongs to; a property registered again for the same name and class replaces
    // the earlier one.
    Di::TypeId componentType;
    std::function<Component*(SceneObject&)> find;
    std::function<PropertyValues(const Component&)> read;
    std::function<void(Component&, const PropertyValues&)> write;
};

// What a curve's property name comes to on one object; no target when nothing there has the property.
struct PropertyBinding {
    Component* target = nullptr;
    const AnimatableProperty* property = nullptr;
    int channel = 0;
};

// The properties clips can move, open to every component class. Built in, with no call needed:
// - the transform's "localPosition", "localScale" and "localEulerAngles" (channels x, y, z; degrees), and
//   "active", the object's own active flag (on at 0.5 and above);
// - the UI's and the sprites' (see UiAnimationProperties.h): "alpha" of a canvas group, "color" (channels r,
//   g, b, a) of any graphic (images, raw images, texts) and of a sprite renderer, "anchoredPosition",
//   "sizeDelta" and "pivot" of a rect transform (channels x, y), and "fillAmount" of an image.
// Main thread only.
class AnimationProperties {
public:
    // Several classes may give a property of the same name ("color" of images and of sprite renderers): the
    // one registered first that the object has is bound.
    static void Register(AnimatableProperty property);

    // A property of component class T (or of a class derived from it): the first T on the object.
    template <class T>
    static void RegisterComponent(std::string name, std::vector<std::string> channels,
                                  PropertyValues (*read)(const T&),
                                  void (*write)(T&, const PropertyValues&)) {
        Register(OfComponent<T>(std::move(name), std::move(channels), read, write));
    }

    // The property RegisterComponent registers.
    template <class T>
    static AnimatableProperty OfComponent(std::string name, std::vector<std::string> channels,
                                          PropertyValues (*read)(const T&),
                                          void (*write)(T&, const PropertyValues&)) {
        AnimatableProperty property;
        property.name = std::move(name);
        property.channels = std::move(channels);
        property.componentType = Di::TypeOf<T>();
        property.find = [](SceneObject& object) -> Component* { return object.GetComponent<T>(); };
        property.read = [read](const Component& component) { return read(static_cast<const T&>(component)); };
        property.write = [write](Component& component, const PropertyValues& values) {
            write(static_cast<T&>(component), values);
        };
        return property;
    }

    // A curve's property name ("localScale.x", "alpha") on the object.
    static PropertyBinding Resolve(SceneObject& object, std::string_view propertyName);
};

}  // namespace Tovak::Engine
