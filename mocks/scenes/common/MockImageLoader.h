#pragma once

#include <memory>

#include "framework/ADisposableService.h"
#include "framework/images/IImageService.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// Starts the image service's loads a test scene shows (item and system icons, frames, nameplates, profile
// pictures), all from the game's own pictures; it waits for none and ignores how they end.
class MockImageLoader final : public Framework::ADisposableService {
public:
    using Interfaces = Di::Interfaces<>;
    using Dependencies = Di::Dependencies<Framework::IImageService>;
    explicit MockImageLoader(std::shared_ptr<Framework::IImageService> images) : images_(std::move(images)) {}

    void Initialize() override {
        ADisposableService::Initialize();
        for (const Rx::Observable<Rx::Unit>& load :
             {images_->LoadItemIcons(), images_->LoadSystemIcons(), images_->LoadProfileFrameImages(),
              images_->LoadChatNameplateImages(), images_->LoadProfileImages()}) {
            DisposeWithService->Add(load.Subscribe([](const Rx::Unit&) {}, [](std::exception_ptr) {}, [] {}));
        }
    }

private:
    std::shared_ptr<Framework::IImageService> images_;
};

}  // namespace Tovak::Mock
