/*
 * Keeps an auto-daub mode in public fields that the interface methods read back. SetActive stores
 * the flag and the type before it raises the event, so a handler that queries the object sees the
 * new state. Writing a field directly raises nothing.
 */
#pragma once

#include "bingo/contracts/IAutoDaubViewModel.h"

namespace Tovak::Framework {

// Auto-daub in the mode a test sets; SetActive changes the mode and raises AutoDaubStateChanged.
class FakeAutoDaubViewModel final : public IAutoDaubViewModel {
public:
    Core::Event<bool>& AutoDaubStateChanged() override { return autoDaubStateChanged; }
    bool IsActive() const override { return isActive; }
    Rx::ReadOnlyReactiveProperty<Core::TimeSpan> AutoDaubTimeToExpire() const override {
        return autoDaubTimeToExpire;
    }
    // The return type is qualified because the method's own name hides the enum inside the class.
    Framework::AutoDaubType AutoDaubType() const override { return autoDaubType; }

    // SetActive(false, Highlight) stores Off, as type counts only while active. It raises even
    // when nothing changed.
    void SetActive(bool active, Framework::AutoDaubType type = Framework::AutoDaubType::Highlight) {
        isActive = active;
        autoDaubType = active ? type : Framework::AutoDaubType::Off;
        autoDaubStateChanged.Raise(active);
    }

    Core::Event<bool> autoDaubStateChanged;
    bool isActive = false;
    Rx::ReactiveProperty<Core::TimeSpan> autoDaubTimeToExpire{Core::TimeSpan()};
    Framework::AutoDaubType autoDaubType = Framework::AutoDaubType::Off;
};

}  // namespace Tovak::Framework
