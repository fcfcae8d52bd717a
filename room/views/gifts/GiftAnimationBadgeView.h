#pragma once

#include <memory>
#include <string>

#include "framework/avatars/FrameViews.h"
#include "platform/engine/graphics/SortingGroup.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Engine {
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The sender's badge beside a special gift: picture (a loading mark until it arrives), avatar frame, name
// (escaped, cut to its box with "…") and level. Drawn on the room's canvas.
class GiftAnimationBadgeView : public Framework::FrameView {
public:
    Engine::Ref<Engine::Image> _faceImage;
    Engine::Ref<Engine::Label> _nameText;
    Engine::Ref<Engine::SceneObject> _loading;
    Engine::Ref<Engine::Label> _playerLevel;
    Engine::Ref<Engine::SortingGroup> _sortingGroup;
    float _nameWidth = 330;
    using Level = Di::Level<GiftAnimationBadgeView, Framework::FrameView>;
    using References =
        Engine::References<&GiftAnimationBadgeView::_faceImage, &GiftAnimationBadgeView::_nameText,
                           &GiftAnimationBadgeView::_loading, &GiftAnimationBadgeView::_playerLevel,
                           &GiftAnimationBadgeView::_sortingGroup>;

    void SetData(const std::string& name, int level, int sortingOrder);
    void ShowLoading();
    // The picture on the face (none clears it); the loading mark goes.
    void SetTexture(std::shared_ptr<Engine::Sprite> sprite);
};

}  // namespace Tovak::Application::Views
