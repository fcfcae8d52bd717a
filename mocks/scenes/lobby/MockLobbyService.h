#pragma once

#include <memory>
#include <string>

#include "economy/contracts/IStoreViewModel.h"
#include "lobby/contracts/ILobbyViewModel.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// The mock lobby's own model: the store button opens the store on its offers tab; entering a room and the
// toast refuse at the call with NotSupportedException (the scene has no room to go to). Its events are never
// raised.
class MockLobbyService final : public Application::ILobbyViewModel {
public:
    using Interfaces = Di::Interfaces<Application::ILobbyViewModel>;
    using Dependencies = Di::Dependencies<Application::IStoreViewModel>;
    explicit MockLobbyService(std::shared_ptr<Application::IStoreViewModel> store) : store_(std::move(store)) {}

    Core::Event<bool>& PlayGameAllowed() override { return playGameAllowed_; }
    Core::Event<const std::string&>& ToastMessageShowing() override { return toastMessageShowing_; }
    void PlayGame(int roomIndex) override;
    void PlayGame(const std::string& roomId) override;
    void OpenStore() override;
    void ShowToastMessage(const std::string& message) override;

private:
    std::shared_ptr<Application::IStoreViewModel> store_;
    Core::Event<bool> playGameAllowed_;
    Core::Event<const std::string&> toastMessageShowing_;
};

}  // namespace Tovak::Mock
