#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/ADisposableService.h"
#include "framework/contracts/IClosableManagerViewModel.h"
#include "platform/di/Declarations.h"

namespace Tovak::Application {

// Gives the device's back key its meaning: each frame in which it goes down, the closable registered last
// is closed, unless closing is switched off or the server's Android configuration turned the key off.
// The closable stays registered; taking itself off is its own business. Closables are held weakly, so one
// destroyed without unregistering is skipped. Main thread only.
class NativeBackButtonService final : public Framework::ADisposableService,
                                      public Framework::IClosableManagerViewModel {
public:
    using Interfaces = Di::Interfaces<Framework::IClosableManagerViewModel>;

    NativeBackButtonService() = default;

    void Initialize() override;

    void SetClosableActive(bool active) override { _active = active; }
    void RegisterClosable(const std::shared_ptr<Framework::IClosable>& closable) override;
    void UnregisterClosable(const std::shared_ptr<Framework::IClosable>& closable) override;
    void SetAndroidConfig(const Api::AndroidConfig& config) override;

    // What one back-key press does.
    void OnBackKey();

    bool IsClosableActive() const { return _active; }
    std::size_t RegisteredCount() const { return _itemsToClose.size(); }

private:
    std::vector<std::weak_ptr<Framework::IClosable>> _itemsToClose;
    bool _active = true;
    // The only value of the server's Android configuration read here; none until a log-in delivers one.
    std::optional<bool> _backButtonTurnedOn;
};

}  // namespace Tovak::Application
