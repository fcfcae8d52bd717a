#pragma once

#include <memory>
#include <string>

#include "platform/di/Declarations.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Api {
class CollectionData;
class CollectionItem;
enum CollectionItemRarity : int;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Image;
class Label;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application {
class CollectionSpriteCollectionItemData;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

// One animal in one rarity: a marker while it is undiscovered (its own for a secret animal), its silhouette
// once seen, its picture once caught, and the badge with the caught count. Every collection view shows its
// animals through it. Main thread only.
class CollectionItemView : public Engine::Component {
public:
    enum class SeenState { NeverSeen = 0, Seen = 1, Collected = 2 };

    // Each optional.
    Engine::Ref<Engine::SceneObject> _countObject;
    Engine::Ref<Engine::Label> _countText;
    Engine::Ref<Engine::SceneObject> _neverSeenState;
    Engine::Ref<Engine::SceneObject> _neverSeenSecretState;
    Engine::Ref<Engine::Image> _seenState;
    Engine::Ref<Engine::Image> _collectedState;
    Engine::Ref<Engine::SceneObject> _particleCollect;

    using Level = Di::Level<CollectionItemView>;
    using References =
        Engine::References<&CollectionItemView::_countObject, &CollectionItemView::_countText,
                           &CollectionItemView::_neverSeenState, &CollectionItemView::_neverSeenSecretState,
                           &CollectionItemView::_seenState, &CollectionItemView::_collectedState,
                           &CollectionItemView::_particleCollect>;

    // The set's entry of the rarity (none outside a set) decides whether a caught set shows every
    // counting animal.
    void SetState(std::shared_ptr<const CollectionSpriteCollectionItemData> data,
                  const Api::CollectionItem* item, Api::CollectionItemRarity rarity,
                  const Api::CollectionData* collectionData);
    void SetState(std::shared_ptr<const CollectionSpriteCollectionItemData> data,
                  const Api::CollectionItem* item, Api::CollectionItemRarity rarity);
    void UpdateState(bool seen, int count);
    void SetSeenState(SeenState state);
    // One more caught, with the collect effect.
    void AddCounter();
    void SetSeen();
    void SubtractCounter();
    void SetCounterActive(bool active);
    // Puts the markers and the badge at the given world points and undoes the place's scale on them.
    void CenterAccessories(Engine::Vector3 markerPosition, Engine::Vector3 countPosition,
                           Engine::Vector3 scaleDifference);

    const std::string& Id() const { return Id_; }
    SeenState State() const { return State_; }
    int Count() const { return _count; }

private:
    void SetSprites(const Api::CollectionItem& item);
    void RestartCollectEffect();
    bool SetCollected() const;

    std::string Id_;
    SeenState State_ = SeenState::NeverSeen;
    int _count = 0;
    bool _specialItem = false;
    std::shared_ptr<const CollectionSpriteCollectionItemData> _data;
    std::shared_ptr<const Api::CollectionData> _collectionData;
};

}  // namespace Tovak::Application::Views
