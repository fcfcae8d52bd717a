#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "slots/contracts/ISlotContainerViewModel.h"

namespace Tovak::Application {

// The slot container for tests: games switched on in `active` with their unlock levels in `unlockLevels`
// (1 when absent), those flagged in `manualDownload`, their running downloads in `downloads`. Records the
// calls that act as lines in calls: "PlaySlotGame(1)", "PlayMiniGame", "PreloadSlot(2)".
class FakeSlotContainerViewModel final : public ISlotContainerViewModel {
public:
    Core::Event<bool>& OnStateChanged() override { return stateChanged; }
    bool IsSlotGameActive(Api::SlotGameId id) const override { return active.count(Key(id)) > 0; }
    int GetSlotGameUnlockLevel(Api::SlotGameId id) const override {
        const auto found = unlockLevels.find(Key(id));
        return found != unlockLevels.end() ? found->second : 1;
    }
    void PlaySlotGame(Api::SlotGameId id) override {
        calls.push_back("PlaySlotGame(" + std::to_string(Key(id)) + ")");
    }
    bool IsSlotNeedManualDownload(Api::SlotGameId id) const override {
        return manualDownload.count(Key(id)) > 0;
    }
    bool IsMiniGameActive() const override { return miniGameActive; }
    void PlayMiniGame() override { calls.push_back("PlayMiniGame"); }
    void PreloadSlot(Api::SlotGameId id) override {
        calls.push_back("PreloadSlot(" + std::to_string(Key(id)) + ")");
    }
    bool TryGetDownloadHandle(Api::SlotGameId id, std::shared_ptr<SlotDownloadHandle>& handle) override {
        const auto found = downloads.find(Key(id));
        if (found == downloads.end()) {
            return false;
        }
        handle = found->second;
        return true;
    }

    static int Key(Api::SlotGameId id) { return static_cast<int>(id); }

    Core::Event<bool> stateChanged;
    std::map<int, bool> active;
    std::map<int, int> unlockLevels;
    std::map<int, bool> manualDownload;
    std::map<int, std::shared_ptr<SlotDownloadHandle>> downloads;
    bool miniGameActive = true;
    std::vector<std::string> calls;
};

}  // namespace Tovak::Application
