#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "collections/contracts/IEggsViewModel.h"

namespace Tovak::Application {

// Records each call in calls ("ShowPendingEggs", "UpdateStatus", "StartIncubating(<id>)", "OpenEgg(<id>)",
// "InstantOpenEgg(<id>)", "DismissEgg(<id>)", "ShowTopHudIcon(true)"), which a test may share with other
// fakes. The streams answer at once: a start and an instant open with the egg of that id in eggs (none
// without), the others with a unit; a test sets `failing` to make them fail instead. The price is `price`.
class FakeEggsViewModel final : public IEggsViewModel {
public:
    Core::Event<const Api::Egg&>& OnEggOpeningStarted() override { return onEggOpeningStarted; }
    Core::Event<>& OnEggReadyToOpen() override { return onEggReadyToOpen; }
    Core::Event<const std::string&>& OnEggOpened() override { return onEggOpened; }
    Core::Event<>& OnEggsUpdated() override { return onEggsUpdated; }
    bool HasEggToOpen() const override { return hasEggToOpen; }
    bool HasAnyEggInProgress() const override { return hasAnyEggInProgress; }
    bool IsIncubatorTutorialSeen() override {
        const bool seen = tutorialSeen;
        tutorialSeen = true;
        return seen;
    }
    Rx::ReadOnlyReactiveProperty<bool> TopHudIconVisible() override { return topHudIconVisible; }
    std::shared_ptr<const EggList> Eggs() const override { return eggs; }
    std::shared_ptr<const Api::EggFeatureConfig> Config() const override { return config; }

    Rx::Observable<Rx::Unit> ShowPendingEggs() override { return Unit("ShowPendingEggs"); }
    Rx::Observable<Rx::Unit> UpdateStatus() override { return Unit("UpdateStatus"); }
    Rx::Observable<std::shared_ptr<const Api::Egg>> InstantOpenEgg(const std::string& eggId) override {
        return Found("InstantOpenEgg(" + eggId + ")", eggId);
    }
    Rx::Observable<std::shared_ptr<const Api::Egg>> StartIncubating(const std::string& eggId) override {
        return Found("StartIncubating(" + eggId + ")", eggId);
    }
    Rx::Observable<Rx::Unit> OpenEgg(const std::string& eggId) override {
        return Unit("OpenEgg(" + eggId + ")");
    }
    Rx::Observable<Rx::Unit> DismissEgg(const std::string& eggId) override {
        return Unit("DismissEgg(" + eggId + ")");
    }
    int GetSpeedUpPrice(const Api::Egg&) const override { return price; }
    void ShowTopHudIcon(bool visible) override {
        calls->emplace_back(visible ? "ShowTopHudIcon(true)" : "ShowTopHudIcon(false)");
        topHudIconVisible.SetValueAndForceNotify(visible);
    }

    bool hasEggToOpen = false;
    bool hasAnyEggInProgress = false;
    bool tutorialSeen = false;
    bool failing = false;
    int price = 0;
    // Finds the egg a start or an instant open yields; by default the egg of that id in eggs.
    std::function<std::shared_ptr<const Api::Egg>(const std::string&)> find;
    std::shared_ptr<EggList> eggs;
    std::shared_ptr<const Api::EggFeatureConfig> config;
    Core::Event<const Api::Egg&> onEggOpeningStarted;
    Core::Event<> onEggReadyToOpen;
    Core::Event<const std::string&> onEggOpened;
    Core::Event<> onEggsUpdated;
    Rx::ReactiveProperty<bool> topHudIconVisible{true};

    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();

private:
    Rx::Observable<Rx::Unit> Unit(std::string call) {
        calls->push_back(std::move(call));
        if (failing) {
            return Rx::Observable<>::Throw<Rx::Unit>(std::runtime_error("offline"));
        }
        return Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<std::shared_ptr<const Api::Egg>> Found(std::string call, const std::string& eggId);
};

}  // namespace Tovak::Application
