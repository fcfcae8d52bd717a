#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::BingoClient {

// A collection pet standing on a cell: its picture and its land and collect clips.
class CardCellPetAnimation : public Engine::Component {
public:
    Engine::Ref<Engine::Animation> _animation;
    std::shared_ptr<const Engine::AnimationClip> _collectionsLandAnimationClip;
    std::shared_ptr<const Engine::AnimationClip> _collectionsCollectAnimationClip;
    Engine::Ref<Engine::SpriteRenderer> _imgPet;
    using Level = Di::Level<CardCellPetAnimation>;
    using References = Engine::References<&CardCellPetAnimation::_animation, &CardCellPetAnimation::_imgPet>;

    void PlayLandAnimation();
    void PlayCollectAnimation();
    // The named state from its start at weight 0.5, sampled at once, then playing on.
    void PlayAnimation(std::string_view clipName);
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
};

}  // namespace Tovak::BingoClient
