#pragma once

#include <memory>
#include "platform/engine/animation/AnimationClip.h"

namespace Tovak::Api {
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::BingoClient {

// An item a cell can show: its appear clip and its claim clip (none: the appear clip runs backwards).
struct ItemAnimation {
    // None (0) by default.
    Api::ItemId _itemId{};
    std::shared_ptr<const Engine::AnimationClip> _appearAnimationClip;
    std::shared_ptr<const Engine::AnimationClip> _claimAnimationClip;

    Api::ItemId ItemId() const { return _itemId; }
    const std::shared_ptr<const Engine::AnimationClip>& AppearAnimationClip() const {
        return _appearAnimationClip;
    }
    const std::shared_ptr<const Engine::AnimationClip>& ClaimAnimationClip() const {
        return _claimAnimationClip;
    }
};

}  // namespace Tovak::BingoClient
