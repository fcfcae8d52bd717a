#pragma once

#include <memory>
#include <string>

#include "app/contracts/IPlayerViewModel.h"
#include "framework/avatars/ProfileAvatarView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::Api {
class RewardWinner;
}  // namespace Tovak::Api

namespace Tovak::Application::Views {

// One winner of a live-show game: the avatar in its frame, the name cut to its width and the level.
class WinnerItemView : public Engine::Component {
public:
    Engine::Ref<Framework::ProfileAvatarView> _faceImage;
    Engine::Ref<Engine::AText> _nameText;
    Engine::Ref<Engine::AText> _levelText;
    // The name's room on one line, in the text's units; 0 for no limit.
    float _nameWidth = 0;
    using Level = Di::Level<WinnerItemView>;
    using References = Engine::References<&WinnerItemView::_faceImage, &WinnerItemView::_nameText,
                                          &WinnerItemView::_levelText>;

    // The name as typed (escaped, cut to the width) and the level as a plain number.
    void SetData(const std::string& name, int level);
    void SetFrame(Api::ItemId frame, int unlockableFrame);
    void SetTexture(std::shared_ptr<Engine::Sprite> sprite);
    // The winner's frame, picture (requested by the avatar, ended with it), name and level.
    void Show(const Api::RewardWinner& winner);
    // The player's own entry: the name and level as won, the frame and picture of the player's profile (the
    // picture's address while the picture itself is not loaded).
    void ShowOwn(const Api::RewardWinner& winner, const IPlayerViewModel& player);
};

}  // namespace Tovak::Application::Views
