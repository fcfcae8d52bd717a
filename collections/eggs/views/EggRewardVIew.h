#pragma once

#include <memory>

#include "collections/contracts/IEggsViewModel.h"
#include "collections/contracts/popups/ICollectionsPopUps.h"
#include "lobby/contracts/ILobbyViewModel.h"
#include "lobby/contracts/views/AHudIconView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views {

// The lobby's egg icon: active while an egg is ready to open, it opens the album when tapped. While it
// exists the top bar's egg badge stays hidden, so that the lobby does not show both.
class EggRewardVIew : public AHudIconView {
public:
    void Init(std::shared_ptr<IEggsViewModel> eggsViewModel,
              std::shared_ptr<ICollectionsPopUps> overlayPopUpViewModel);
    using Level = Di::Level<EggRewardVIew, AHudIconView>;
    using Injection = Di::Method<&EggRewardVIew::Init>;

protected:
    void IconStart() override;
    void OnIconPressed() override;
    void OnDestroy() override;

private:
    std::shared_ptr<IEggsViewModel> _eggsViewModel;
    std::shared_ptr<ICollectionsPopUps> _overlayPopUpViewModel;
    bool _badgeTaken = false;
};

}  // namespace Tovak::Application::Views
