#pragma once

#include <memory>
#include <string>

#include "framework/avatars/FrameViews.h"
#include "framework/images/IImageViewModel.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::Framework {

// An avatar picture inside its frame on a canvas. The picture comes from the image service by URI; a
// request whose load gives nothing shows the layout's picture. A picture shows untinted, the layout's with
// the layout's colour. Disabling ends the request.
class ProfileAvatarView : public FrameView {
public:
    Engine::Ref<Engine::Image> _avatarImage;
    using Level = Di::Level<ProfileAvatarView, FrameView>;
    using References = Engine::References<&ProfileAvatarView::_avatarImage>;

    void Init(Di::Optional<IImageViewModel> imageViewModel) { _imageViewModel = std::move(imageViewModel); }
    using Injection = Di::Method<&ProfileAvatarView::Init>;

    // An empty URI leaves the picture as it is.
    void SetIcon(const std::string& uri);
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    std::shared_ptr<Engine::Sprite> GetIcon() const;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Engine::Sprite> _defaultIcon;
    Engine::Color _defaultColor = Engine::Color::White();
    Engine::NotCopied<Rx::Disposable> _iconLoading;
    std::shared_ptr<IImageViewModel> _imageViewModel;
};

// The avatar with the player's name.
class ProfileView : public ProfileAvatarView {
public:
    Engine::Ref<Engine::AText> _nameText;
    using Level = Di::Level<ProfileView, ProfileAvatarView>;
    using References = Engine::References<&ProfileView::_nameText>;

    void SetName(const std::string& name) {
        if (_nameText) {
            _nameText->SetText(name);
        }
    }
    void SetNameColor(Engine::Color color) {
        if (_nameText) {
            _nameText->SetColor(color);
        }
    }
};

}  // namespace Tovak::Framework
