#pragma once

#include <functional>
#include <memory>

#include "platform/engine/scene/Component.h"
#include "platform/support/ISupportDeskSdk.h"

namespace Tovak::Application {

// The support desk's interface object: the root component of the "Zendesk" template. Each copy starts its
// own SDK object when it is created (from the template's factory) and ends it with the copy.
class ZendeskMain final : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;
    using SdkFactory = std::function<std::shared_ptr<Support::ISupportDeskSdk>()>;

    SdkFactory makeSdk;

    ZendeskMain() = default;
    // A copy keeps the factory and starts with no SDK object of its own.
    ZendeskMain(const ZendeskMain& other) : Engine::Component(other), makeSdk(other.makeSdk) {}

    void OnCreate() override {
        if (makeSdk) {
            sdk_ = makeSdk();
        }
    }

    // None before the copy is created, or when the factory gave none.
    Support::ISupportDeskSdk* Sdk() const { return sdk_.get(); }

private:
    std::shared_ptr<Support::ISupportDeskSdk> sdk_;
};

}  // namespace Tovak::Application
