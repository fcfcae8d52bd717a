#pragma once

#include <string>
#include <vector>

#include "framework/contracts/AudioItem.h"
#include "platform/di/Declarations.h"
#include "platform/engine/graphics/SortingGroup.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Api {
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class IAudioService;
}  // namespace Tovak::Framework

namespace Tovak::Application::Views {

// One of a gift's own sounds, played the delay after the gift shows.
struct AudioEntry {
    Framework::AudioItem audioItem = Framework::AudioItem::GenericGift;
    float delay = 0;
};

// The root of every gift animation: how long it stays on screen before it goes back to the pool, and the
// gift's own sounds.
class GiftAnimationView : public Engine::Component {
public:
    int _itemId = 0;
    float _duration = 2.5f;
    std::vector<AudioEntry> _sounds;
    using Level = Di::Level<GiftAnimationView>;

    Api::ItemId ItemId() const { return static_cast<Api::ItemId>(_itemId); }
    float Duration() const { return _duration; }
    bool HasSpecialSoundFx() const { return !_sounds.empty(); }
    void PlaySounds(Framework::IAudioService& audio, float volume) const;

    // The sender's name and level and the drawing order; nothing in this base.
    virtual void SetData(const std::string& name, int level, int sortingOrder);
    // Shows or hides the name and level parts; nothing in this base.
    virtual void SetUIEnabled(bool enabled);
};

// An animation that shows the sender's name (escaped, cut to its box with "…") and level under the gift.
class SimpleGiftAnimationView : public GiftAnimationView {
public:
    Engine::Ref<Engine::Label> _nameText;
    Engine::Ref<Engine::Label> _playerLevel;
    Engine::Ref<Engine::SortingGroup> _sortingGroup;
    Engine::Ref<Engine::SceneObject> _nameState;
    Engine::Ref<Engine::SceneObject> _levelState;
    float _nameWidth = 300;
    using Level = Di::Level<SimpleGiftAnimationView, GiftAnimationView>;
    using References =
        Engine::References<&SimpleGiftAnimationView::_nameText, &SimpleGiftAnimationView::_playerLevel,
                           &SimpleGiftAnimationView::_sortingGroup, &SimpleGiftAnimationView::_nameState,
                           &SimpleGiftAnimationView::_levelState>;

    void SetData(const std::string& name, int level, int sortingOrder) override;
    void SetUIEnabled(bool enabled) override;
};

}  // namespace Tovak::Application::Views
