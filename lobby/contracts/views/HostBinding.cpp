/*
 * Keeps a view's ties to one host at a time. Bind drops all of the old host's ties through Clear
 * before it connects to the new one, and LoadPicture swaps the held picture reference for a fresh
 * one.
 */
#include "lobby/contracts/views/HostBinding.h"

#include "framework/images/IImageHandle.h"
#include "platform/rx/Observable.h"
#include "room/contracts/IHostViewModel.h"

namespace Tovak::Application {

bool HostBinding::Bind(std::shared_ptr<IHostViewModel> host, std::function<void()> onUpdated) {
    // Two nulls are equal too, so binding none while nothing is bound returns false.
    if (host == host_) {
        return false;
    }
    Clear();
    host_ = std::move(host);
    if (host_ != nullptr && onUpdated) {
        updated_ = host_->Updated().Connect(std::move(onUpdated));
    }
    return true;
}

bool HostBinding::LoadPicture(std::function<void(std::shared_ptr<Engine::Sprite>)> done) {
    // The running load ends before its picture is released, so its callback cannot report a handle
    // already given back.
    load_.Set(Rx::Disposable());
    ReleasePicture();
    if (host_ == nullptr) {
        return false;
    }
    picture_ = host_->ImageHandle();
    if (picture_ == nullptr) {
        return false;
    }
    // The callback holds its own share of the handle, which keeps it alive for the whole load.
    std::shared_ptr<Framework::IImageHandle> handle = picture_;
    load_.Set(handle->Load().Subscribe([handle, done = std::move(done)](Rx::Unit) {
        done(handle->IsLoaded() ? handle->Sprite() : nullptr);
    }));
    return true;
}

std::string HostBinding::DisplayName() const {
    const std::optional<std::string> name = host_ != nullptr ? host_->Name() : std::nullopt;
    return name && !name->empty() ? *name : "Host";
}

void HostBinding::Clear() {
    load_.Set(Rx::Disposable());
    updated_ = Core::EventConnection();
    ReleasePicture();
    host_ = nullptr;
}

void HostBinding::ReleasePicture() {
    if (picture_ != nullptr) {
        picture_->Release();
        picture_ = nullptr;
    }
}

}  // namespace Tovak::Application
