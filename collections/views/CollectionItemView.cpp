/*
 * Turns an item's counts in one rarity into one of three visible states and a badge. SetState
 * reads the item's rarity entry, installs the sprites and ends in UpdateState, which the counter
 * methods also call with a changed count. UpdateState picks the state from the count, the seen
 * flag, the available picture and the set's completion, and SetSeenState shows the matching
 * object. The special flag and the set entry must be in place before UpdateState runs.
 */
#include "collections/views/CollectionItemView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "collections/contracts/CollectionSpriteCollectionItemData.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "protocol/common/CollectionData.pb.h"
#include "protocol/common/CollectionItem.pb.h"

namespace Tovak::Application::Views {
namespace {

const Api::ItemRarity* RarityEntry(const Api::CollectionItem& item, Api::CollectionItemRarity rarity) {
    for (const Api::ItemRarity& entry : item.item_rarities()) {
        if (entry.rarity() == rarity) {
            return &entry;
        }
    }
    return nullptr;
}

void SetActive(Engine::SceneObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

}  // namespace

void CollectionItemView::SetState(std::shared_ptr<const CollectionSpriteCollectionItemData> data,
                                  const Api::CollectionItem* item, Api::CollectionItemRarity rarity,
                                  const Api::CollectionData* collectionData) {
    // Copied, so the figure does not depend on the caller's entry staying alive. Stored before the
    // other overload runs because its UpdateState reads it; that overload leaves the last entry in
    // place.
    _collectionData =
        collectionData != nullptr ? std::make_shared<Api::CollectionData>(*collectionData) : nullptr;
    SetState(std::move(data), item, rarity);
}

void CollectionItemView::SetState(std::shared_ptr<const CollectionSpriteCollectionItemData> data,
                                  const Api::CollectionItem* item, Api::CollectionItemRarity rarity) {
    _data = std::move(data);
    // An item without an entry for this rarity keeps these values and counts as neither seen nor
    // caught.
    int count = 0;
    bool seen = false;
    if (item != nullptr) {
        if (const Api::ItemRarity* entry = RarityEntry(*item, rarity)) {
            count = entry->collected_count();
            seen = entry->seen_times() > 0;
        }
        Id_ = item->collection_item_id();
        _specialItem = item->set_completion_excluded();
        if (_data != nullptr) {
            SetSprites(*item);
        }
    } else {
        Id_.clear();
        _specialItem = false;
    }
    UpdateState(seen, count);
}

// A secret animal's marker stands in for the plain one from here on; the silhouette of a secret animal is
// its bitmap, of the others the vector picture's sprite. The caught picture keeps the template's when the
// art has none.
void CollectionItemView::SetSprites(const Api::CollectionItem& item) {
    const std::string& id = item.collection_item_id();
    const bool secret = _data->GetSecretItemById(id);
    if (secret && _neverSeenSecretState) {
        SetActive(_neverSeenState.Get(), false);
        _neverSeenState = _neverSeenSecretState;
    } else {
        SetActive(_neverSeenSecretState.Get(), false);
    }
    if (Engine::Image* silhouette = _seenState.Get()) {
        silhouette->SetSprite(secret ? _data->GetHiddenPNGImageById(id) : _data->GetHiddenSVGImageById(id));
    }
    if (Engine::Image* picture = _collectedState.Get()) {
        if (auto caught = _data->GetCollectedSVGImageById(id)) {
            picture->SetSprite(std::move(caught));
        }
    }
}

// An item excluded from set completion is not shown as caught merely because the set is complete.
bool CollectionItemView::SetCollected() const {
    return _collectionData != nullptr && _collectionData->is_collected() && !_specialItem;
}

void CollectionItemView::UpdateState(bool seen, int count) {
    const bool hasPicture = _data != nullptr && _collectedState && _collectedState->Sprite() != nullptr;
    // A figure without a count label ignores count and seen: it shows the picture if there is one,
    // else the marker, and leaves _count unchanged.
    if (!_countText) {
        SetSeenState(hasPicture ? SeenState::Collected : SeenState::NeverSeen);
        return;
    }
    _count = std::max(count, 0);
    _countText->SetText(std::to_string(_count));
    SetCounterActive(_count > 0 || SetCollected());
    // Without a picture the marker stays even for a caught animal. With one, a count of 0 in a
    // completed set still shows the picture, with 0 on the badge; a count of 0 elsewhere gives the
    // silhouette once seen.
    if (!hasPicture) {
        SetSeenState(SeenState::NeverSeen);
    } else if (_count != 0 || SetCollected()) {
        SetSeenState(SeenState::Collected);
    } else {
        SetSeenState(seen ? SeenState::Seen : SeenState::NeverSeen);
    }
}

void CollectionItemView::SetSeenState(SeenState state) {
    State_ = state;
    SetActive(_neverSeenState.Get(), state == SeenState::NeverSeen);
    if (_seenState) {
        _seenState->Object().SetActive(state == SeenState::Seen);
    }
    if (_collectedState) {
        _collectedState->Object().SetActive(state == SeenState::Collected);
    }
}

void CollectionItemView::AddCounter() {
    UpdateState(true, _count + 1);
    RestartCollectEffect();
}

void CollectionItemView::SetSeen() {
    UpdateState(true, 0);
    RestartCollectEffect();
}

// Passes seen as true, so going from 1 to 0 in an incomplete set gives the silhouette, not the
// marker, when there is a picture. At 0 it passes -1, which UpdateState raises to 0.
void CollectionItemView::SubtractCounter() {
    UpdateState(true, _count - 1);
}

void CollectionItemView::SetCounterActive(bool active) {
    SetActive(_countObject.Get(), active);
}

void CollectionItemView::RestartCollectEffect() {
    // Off and on again, so the effect starts afresh when it is still active from an earlier catch.
    SetActive(_particleCollect.Get(), false);
    SetActive(_particleCollect.Get(), true);
}

void CollectionItemView::CenterAccessories(Engine::Vector3 markerPosition, Engine::Vector3 countPosition,
                                           Engine::Vector3 scaleDifference) {
    auto place = [&](Engine::SceneObject* object, Engine::Vector3 at) {
        if (object == nullptr) {
            return;
        }
        Engine::Transform& transform = object->Transform();
        transform.SetPosition(at);
        const Engine::Vector3 scale = transform.LocalScale();
        transform.SetLocalScale(
            {scale.x * scaleDifference.x, scale.y * scaleDifference.y, scale.z * scaleDifference.z});
    };
    place(_neverSeenState.Get(), markerPosition);
    // SetSprites may have pointed both references at one object; placing it twice would apply the
    // scale factor twice, 4 instead of 2.
    if (_neverSeenSecretState.Get() != _neverSeenState.Get()) {
        place(_neverSeenSecretState.Get(), markerPosition);
    }
    place(_countObject.Get(), countPosition);
}

}  // namespace Tovak::Application::Views
