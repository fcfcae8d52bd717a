#pragma once

#include <memory>

#include "framework/contracts/IClosable.h"
#include "framework/contracts/IClosableManagerViewModel.h"
#include "framework/views/ADisposableView.h"

namespace Tovak::Framework {

// A view the back key can close while it is registered with the closable manager. The start step puts on
// the dispose list its unregistration, so a destroyed view is taken off the manager whatever its state.
class AClosableView : public ADisposableView, public IClosable {
public:
    void Init(Di::Optional<IClosableManagerViewModel> closableManager) {
        closableManager_ = std::move(closableManager);
    }
    using Level = Di::Level<AClosableView, ADisposableView>;
    using Injection = Di::Method<&AClosableView::Init>;

    void Close() override = 0;
    // Registers (true) or unregisters (false) once more; nothing without a manager.
    virtual void SetActiveAsClosable(bool active);

protected:
    AClosableView() = default;
    AClosableView(const AClosableView& other) : ADisposableView(other), IClosable(other) {}

    void OnStart() override;

    const std::shared_ptr<IClosableManagerViewModel>& ClosableManager() const { return closableManager_; }

private:
    std::shared_ptr<IClosable> Self() const;

    std::shared_ptr<IClosableManagerViewModel> closableManager_;
};

}  // namespace Tovak::Framework
