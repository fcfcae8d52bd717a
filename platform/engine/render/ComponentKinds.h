#pragma once

#include <cstddef>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/scene/Component.h"

namespace Tovak::Engine {

// Sorts components into those of each of a few classes (Kinds), as FindObjectsOfType<Kind> would find them,
// in one pass: which of the classes a component's own class derives from is asked once per class (a
// dynamic_cast each), so a world of thousands of components costs a look-up each rather than a cast per
// kind. Main thread only.
template <class... Kinds>
class ComponentKinds {
public:
    using Found = std::tuple<std::vector<Kinds*>...>;

    // Each kind's components among those given, in their order.
    void Sort(const std::vector<Component*>& components, Found& found) {
        std::apply([](auto&... lists) { (lists.clear(), ...); }, found);
        for (Component* component : components) {
            const unsigned kinds = KindsOf(*component);
            if (kinds != 0) {
                Add(*component, kinds, found, std::index_sequence_for<Kinds...>{});
            }
        }
    }

private:
    unsigned KindsOf(Component& component) {
        const std::type_info* type = &typeid(component);
        const auto known = kinds_.find(type);
        if (known != kinds_.end()) {
            return known->second;
        }
        unsigned kinds = 0;
        unsigned bit = 1;
        ((kinds |= dynamic_cast<Kinds*>(&component) != nullptr ? bit : 0u, bit <<= 1), ...);
        kinds_.emplace(type, kinds);
        return kinds;
    }

    template <std::size_t... At>
    static void Add(Component& component, unsigned kinds, Found& found, std::index_sequence<At...>) {
        ((kinds & (1u << At) ? std::get<At>(found).push_back(dynamic_cast<Kinds*>(&component)) : void()),
         ...);
    }

    static_assert(sizeof...(Kinds) <= 32);
    std::unordered_map<const std::type_info*, unsigned> kinds_;
};

}  // namespace Tovak::Engine
