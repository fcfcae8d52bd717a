#pragma once

#include <memory>
#include <string>

#include "collections/contracts/IMomentsAlbumLoader.h"
#include "framework/AService.h"
#include "platform/core/Liveness.h"
#include "platform/di/Declarations.h"

namespace Tovak::Framework {
class IApplicationService;
class ITransparentLoadingScreenViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Application {

class AMomentsAlbumPopupView;
class ICollectionsPopUps;
class IMomentsViewModel;

// The one way the moments album comes on screen: the active album fetched afresh behind the loading
// screen, then the album pop-up opened on it; past albums open inside that pop-up. It forgets the pop-up when
// the pop-up closes, so a later close or past album never reaches a pop-up that is gone. A failure shows the
// generic error pop-up.
class MomentsAlbumLoader final : public Framework::AService, public IMomentsAlbumLoader {
public:
    using Interfaces = Di::Interfaces<IMomentsAlbumLoader>;
    using Dependencies = Di::Dependencies<Framework::IApplicationService, ICollectionsPopUps,
                                          Framework::ITransparentLoadingScreenViewModel, IMomentsViewModel>;

    MomentsAlbumLoader(
        std::shared_ptr<Framework::IApplicationService> applicationService,
        std::shared_ptr<ICollectionsPopUps> overlayPopUpViewModel,
        std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> transparentLoadingScreenViewModel,
        std::shared_ptr<IMomentsViewModel> momentsViewModel);
    ~MomentsAlbumLoader() override;

    void Dispose() override;

    void Open(const std::string& albumId) override;
    void OpenPastAlbum(const std::string& albumId) override;
    void Close() override;

    bool HasPopup() const { return _popup != nullptr; }

private:
    void ShowError(const char* context);

    std::shared_ptr<Framework::IApplicationService> _applicationService;
    std::shared_ptr<ICollectionsPopUps> _overlayPopUpViewModel;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> _transparentLoadingScreenViewModel;
    std::shared_ptr<IMomentsViewModel> _momentsViewModel;
    AMomentsAlbumPopupView* _popup = nullptr;
    Core::LivenessToken _popupAlive;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
