#pragma once

#include <string>
#include <vector>

#include "framework/contracts/testing/FakeHandView.h"
#include "framework/hands/IHandViewModel.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Testing {

// Puts a recording hand ("Hand") under the target and keeps each request: the target's path, the direction
// and the overlay flag.
class FakeHandViewModel final : public Framework::IHandViewModel {
public:
    struct Request {
        std::string target;
        Framework::HandDirection direction;
        bool isOverlay;
    };

    Engine::Ref<Framework::HandView> AddHand(Engine::SceneObject& target, Framework::HandDirection direction,
                                             bool isOverlay) override {
        requests.push_back({target.Path(), direction, isOverlay});
        auto& hand = target.CreateChild("Hand").AddComponent<Framework::FakeHandView>();
        hand.Initialize({}, target.Transform());
        last = Engine::Ref<Framework::FakeHandView>(&hand);
        return Engine::Ref<Framework::HandView>(&hand);
    }

    // The hand placed last, while it lives.
    Framework::FakeHandView* Shown() const { return last.Get(); }

    std::vector<Request> requests;
    Engine::Ref<Framework::FakeHandView> last;
};

}  // namespace Tovak::Application::Testing
