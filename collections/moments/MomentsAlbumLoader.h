#pragma once

#include <memory>
#include <string>

#include "collections/contracts/IMomentsAlbumLoader.h"
#include "collections/moments/MomentsData.h"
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
// screen, its title art loaded from the art catalogue (MomentsData), then the album pop-up opened on it; past
// albums open inside that pop-up with their own title art. It forgets the pop-up when the pop-up closes, so a
// later close or past album never reaches a pop-up that is gone, and it gives the catalogue back before it
// loads it again. A failure shows the generic error pop-up.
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

    std::shared_ptr<Engine::SceneTemplate> AlbumTitle() const override { return _albumTitle; }
    void Open(const std::string& albumId) override;
    Rx::Observable<Rx::Unit> ShowAlbum() override;
    void OpenPastAlbum(const std::string& albumId) override;
    void Close() override;
    Rx::Observable<Rx::Unit> LoadAlbumTitle(const std::string& albumId) override;

    bool HasPopup() const { return _popup != nullptr; }
    bool HoldsCatalogue() const { return _momentsData != nullptr; }

private:
    void ShowError(const char* context);
    void ClearAlbumTitle();
    void ReleaseCatalogue();

    std::shared_ptr<Framework::IApplicationService> _applicationService;
    std::shared_ptr<ICollectionsPopUps> _overlayPopUpViewModel;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> _transparentLoadingScreenViewModel;
    std::shared_ptr<IMomentsViewModel> _momentsViewModel;
    // The art catalogue's address.
    std::string _momentsDataReference = MomentsDataHelper::DefaultAddress;
    AMomentsAlbumPopupView* _popup = nullptr;
    std::shared_ptr<MomentsData> _momentsData;
    std::shared_ptr<Engine::SceneTemplate> _albumTitle;
    Core::LivenessToken _popupAlive;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
