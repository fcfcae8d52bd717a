/*
 * Chooses the picture that flying egg tokens land on by remembering the highest item id retained
 * since the last Clear. Target turns that id into a list and an index, and Highlight hides the
 * other pictures before the base class runs. The choice rests on the ids being grouped by kind,
 * ordinary lowest and pre-hatched highest.
 */
#include "collections/eggs/views/EggsFlyingTokenTargetView.h"

#include <algorithm>

#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views {

void EggsFlyingTokenTargetView::Retain(Api::ItemId item) {
    SingleFlyingTokenTargetView::Retain(item);
    _highestCachedItemId = std::max(_highestCachedItemId, item);
}

Engine::SceneObject* EggsFlyingTokenTargetView::Target() const {
    const int highest = static_cast<int>(_highestCachedItemId);
    const auto pick = [](const std::vector<Engine::Ref<Engine::SceneObject>>& pictures, int index) {
        return index >= 0 && index < static_cast<int>(pictures.size())
                   ? pictures[static_cast<std::size_t>(index)].Get()
                   : nullptr;
    };
    // The highest block is tested first, because a pre-hatched id would pass the wild test too.
    // The id EggsPlainPrehatched + 2 gives index 2, the gold picture.
    if (highest >= Api::EggsPlainPrehatched) {
        return pick(_prehatchedEggs, highest - Api::EggsPlainPrehatched);
    }
    if (highest >= Api::EggsPlainWild) {
        return pick(_wildEggs, highest - Api::EggsPlainWild);
    }
    return pick(_eggs, highest - Api::EggsPlain);
}

Rx::Observable<Rx::Unit> EggsFlyingTokenTargetView::Highlight(bool playSound) {
    // A more valuable egg that came later takes the place of the picture shown so far.
    Engine::SceneObject* shown = Target();
    for (const auto* pictures : {&_eggs, &_prehatchedEggs, &_wildEggs}) {
        for (const Engine::Ref<Engine::SceneObject>& picture : *pictures) {
            if (picture && picture.Get() != shown) {
                picture->SetActive(false);
            }
        }
    }
    return SingleFlyingTokenTargetView::Highlight(playSound);
}

void EggsFlyingTokenTargetView::Clear() {
    SingleFlyingTokenTargetView::Clear();
    // Without this reset a gold egg of one flight would still outrank a plain egg of the next.
    _highestCachedItemId = Api::EggsPlain;
}

}  // namespace Tovak::Application::Views
