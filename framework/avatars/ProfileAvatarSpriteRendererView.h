#pragma once

#include <memory>
#include <string>

#include "framework/avatars/FrameViews.h"
#include "framework/images/IImageHandle.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::Framework {

// An avatar in the world (round and leaderboard scenes): name, level, picture from an image handle it
// holds one reference of, and a loading object shown while the picture loads.
class ProfileAvatarSpriteRendererView : public FrameSpriteRendererView {
public:
    Engine::Ref<Engine::AText> _name;
    Engine::Ref<Engine::AText> _level;
    Engine::Ref<Engine::SpriteRenderer> _avatarImage;
    Engine::Ref<Engine::SceneObject> _loading;
    using Level = Di::Level<ProfileAvatarSpriteRendererView, FrameSpriteRendererView>;
    using References =
        Engine::References<&ProfileAvatarSpriteRendererView::_name, &ProfileAvatarSpriteRendererView::_level,
                           &ProfileAvatarSpriteRendererView::_avatarImage,
                           &ProfileAvatarSpriteRendererView::_loading>;

    void SetName(const std::string& name);
    void SetLevel(int level);
    // Takes over one reference of the handle (as RequestImageByHandle gives it) and releases the one held.
    void SetAvatarImage(std::shared_ptr<IImageHandle> handle);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowLoading(bool shown) const;

    std::shared_ptr<Engine::Sprite> _defaultAvatarImage;
    std::shared_ptr<IImageHandle> _avatarImageHandle;
    Engine::NotCopied<Rx::Disposable> _avatarImageLoading;
};

}  // namespace Tovak::Framework
