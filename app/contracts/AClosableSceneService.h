#pragma once

#include <memory>

#include "app/contracts/ASceneService.h"
#include "framework/contracts/IClosable.h"
#include "framework/contracts/IClosableManagerViewModel.h"

namespace Tovak::Application {

// A scene service that the back key can close while it is registered (SetActiveAsClosable). The manager
// holds a small handle that forwards to Close, so it never holds the service; the handle leaves the manager
// when the service is disposed.
class AClosableSceneService : public ASceneService, public Framework::IClosable {
public:
    void Init(std::shared_ptr<Framework::IClosableManagerViewModel> closableManagerViewModel) {
        _closableManagerViewModel = std::move(closableManagerViewModel);
    }
    using Level = Di::Level<AClosableSceneService, ASceneService>;
    using Injection = Di::Method<&AClosableSceneService::Init>;

    void Initialize() override {
        ASceneService::Initialize();
        DisposeWithService->Add(Rx::Disposable::Create([this] { SetActiveAsClosable(false); }));
    }

    // True registers the service with the back-key manager, false unregisters it.
    void SetActiveAsClosable(bool active) {
        if (_closableManagerViewModel == nullptr) {
            return;
        }
        if (active) {
            _closableManagerViewModel->RegisterClosable(handle_);
        } else {
            _closableManagerViewModel->UnregisterClosable(handle_);
        }
    }

protected:
    AClosableSceneService() : handle_(std::make_shared<Handle>(*this)) {}
    ~AClosableSceneService() override { handle_->owner_ = nullptr; }
    AClosableSceneService(const AClosableSceneService&) = delete;
    AClosableSceneService& operator=(const AClosableSceneService&) = delete;

    std::shared_ptr<Framework::IClosableManagerViewModel> _closableManagerViewModel;

private:
    class Handle final : public Framework::IClosable {
    public:
        explicit Handle(AClosableSceneService& owner) : owner_(&owner) {}
        void Close() override {
            if (owner_ != nullptr) {
                owner_->Close();
            }
        }

        // Null once the service is gone.
        AClosableSceneService* owner_;
    };

    std::shared_ptr<Handle> handle_;
};

}  // namespace Tovak::Application
