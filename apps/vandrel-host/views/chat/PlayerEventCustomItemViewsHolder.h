#pragma once

#include <memory>
#include <string>

#include "framework/avatars/ProfileAvatarView.h"
#include "framework/images/IImageViewModel.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/Image.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::HostApplication::Views {

// A free-standing player-events row (the last and the previous message): its texts, avatar and level badge.
// Its icon is loaded as a sprite for the avatar; a newer icon or the row's disabling cancels the running
// load.
class PlayerEventCustomItemViewsHolder : public Engine::Component {
public:
    PlayerEventCustomItemViewsHolder() = default;
    PlayerEventCustomItemViewsHolder(const PlayerEventCustomItemViewsHolder& other)
        : Component(other),
          _messageText(other._messageText),
          _playerLevelText(other._playerLevelText),
          _avatar(other._avatar),
          _levelBackImage(other._levelBackImage) {}

    Engine::Ref<Engine::AText> _messageText;
    Engine::Ref<Engine::AText> _playerLevelText;
    Engine::Ref<Framework::ProfileAvatarView> _avatar;
    Engine::Ref<Engine::Image> _levelBackImage;
    using Level = Di::Level<PlayerEventCustomItemViewsHolder>;
    using References = Engine::References<
        &PlayerEventCustomItemViewsHolder::_messageText, &PlayerEventCustomItemViewsHolder::_playerLevelText,
        &PlayerEventCustomItemViewsHolder::_avatar, &PlayerEventCustomItemViewsHolder::_levelBackImage>;

    void Init(Di::Optional<Framework::IImageViewModel> imageViewModel) {
        _imageViewModel = std::move(imageViewModel);
    }
    using Injection = Di::Method<&PlayerEventCustomItemViewsHolder::Init>;

    void SetIcon(const std::string& address);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Framework::IImageViewModel> _imageViewModel;
    Engine::NotCopied<Rx::SerialDisposable> _iconLoading;
};

}  // namespace Tovak::HostApplication::Views
