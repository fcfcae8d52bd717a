/*
 * Stands in for a hand in tests: set-up calls store their values and leave a line in `calls`,
 * while showing, hiding and destroying act on the real scene object.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/contracts/HandView.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::Framework {

// A hand that records how it was set up and what its handle was asked.
class FakeHandView final : public HandView {
public:
    FakeHandView() = default;
    // Copies the HandView base alone, so a duplicated hand starts with an empty `calls` and
    // without the source's target.
    FakeHandView(const FakeHandView& other) : HandView(other) {}

    void Initialize(Engine::Vector3 rotation, Engine::Transform& target) override {
        initializedRotation = rotation;
        this->target = Engine::Ref<Engine::Transform>(&target);
        calls.emplace_back("Initialize");
    }
    void Destroy() override {
        calls.emplace_back("Destroy");
        // Comes last, since no member is touched once the object is destroyed.
        Object().DestroyImmediate();
    }
    void SetOffset(Engine::Vector3 value) override {
        offset = value;
        calls.emplace_back("SetOffset");
    }
    // Passed on without a line in `calls`.
    void SetActive(bool active) override { Object().SetActive(active); }
    void Unfollow() override { calls.emplace_back("Unfollow"); }

    Engine::Vector3 initializedRotation;
    Engine::Vector3 offset;
    Engine::Ref<Engine::Transform> target;
    std::vector<std::string> calls;
};

}  // namespace Tovak::Framework
