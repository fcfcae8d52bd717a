#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::Framework {

// Brings a list of views to `count` active ones. Short of views, it copies the first (the template) under
// its parent with the instantiate function (the engine's plain copy when none), naming each copy the
// template's name and the list's size then ("Row", "Row1", "Row2"), at local position zero and scale one.
// Views beyond the count are deactivated and stay in the list. Throws std::invalid_argument for an empty
// list that has to grow: there is no template.
template <class T>
void ValidateViewsCount(
    std::vector<T*>& views, int count,
    std::type_identity_t<std::function<T&(const T& templateView, Engine::SceneObject& parent)>> instantiate =
        {}) {
    const std::size_t wanted = count > 0 ? static_cast<std::size_t>(count) : 0;
    if (views.size() < wanted) {
        if (views.empty() || views.front() == nullptr) {
            throw std::invalid_argument("ValidateViewsCount needs a template view in the list");
        }
        const T& templateView = *views.front();
        Engine::SceneObject* parent = templateView.Object().Parent();
        if (parent == nullptr) {
            throw std::invalid_argument("ValidateViewsCount needs a template view with a parent");
        }
        const std::string name = templateView.Object().Name();
        while (views.size() < wanted) {
            T& copy =
                instantiate ? instantiate(templateView, *parent) : Engine::Instantiate(templateView, *parent);
            copy.Object().SetName(name + std::to_string(views.size()));
            copy.GetTransform().SetLocalPosition(Engine::Vector3::Zero());
            copy.GetTransform().SetLocalScale(Engine::Vector3(1, 1, 1));
            views.push_back(&copy);
        }
    } else {
        for (std::size_t i = wanted; i < views.size(); ++i) {
            views[i]->Object().SetActive(false);
        }
    }
    for (std::size_t i = 0; i < wanted; ++i) {
        views[i]->Object().SetActive(true);
    }
}

}  // namespace Tovak::Framework
