#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/IEggsViewModel.h"

namespace Tovak::Application {

// Records "ShowPendingEggs" and "UpdateStatus" in calls, which a test may share with other fakes; finishes at once. Also the
// null object bound until the feature lands.
class FakeEggsViewModel final : public IEggsViewModel {
public:
    Rx::Observable<Rx::Unit> ShowPendingEggs() override {
        calls->emplace_back("ShowPendingEggs");
        return Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<Rx::Unit> UpdateStatus() override {
        calls->emplace_back("UpdateStatus");
        return Rx::Observable<>::ReturnUnit();
    }
    bool HasEggToOpen() const override { return hasEggToOpen; }
    Core::Event<>& OnEggReadyToOpen() override { return onEggReadyToOpen; }
    Core::Event<const std::string&>& OnEggOpened() override { return onEggOpened; }

    bool hasEggToOpen = false;
    Core::Event<> onEggReadyToOpen;
    Core::Event<const std::string&> onEggOpened;

    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Tovak::Application
