#pragma once

#include <memory>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Image.h"

namespace Tovak::Views {

// The shop's three card pictures, one set of pictures per amount on sale (1, 5 or 25 cards): picture 0 goes
// to the gold card, 1 to the purple and 2 to the silver. An amount without a set falls back to the first set
// there is, with an error in the log.
class PullTabShopCardsSpriteController : public Framework::ADisposableView {
public:
    using Sprites = std::vector<std::shared_ptr<Engine::Sprite>>;

    Engine::Ref<Engine::Image> _goldCard;
    Engine::Ref<Engine::Image> _purpleCard;
    Engine::Ref<Engine::Image> _silverCard;
    Sprites _1xSprites;
    Sprites _5xSprites;
    Sprites _25xSprites;

    using Level = Di::Level<PullTabShopCardsSpriteController, Framework::ADisposableView>;
    using References = Engine::References<&PullTabShopCardsSpriteController::_goldCard,
                                          &PullTabShopCardsSpriteController::_purpleCard,
                                          &PullTabShopCardsSpriteController::_silverCard>;

    void ChangeSprite(int amount);
    // The set for the amount, or the fallback; null when no set is there at all.
    const Sprites* GetSpritesForAmount(int amount) const;
    // A set of fewer than three pictures changes nothing.
    void ApplySpriteSet(const Sprites* sprites);
    const Sprites* GetFallbackSprites(int requestedAmount) const;
};

}  // namespace Tovak::Views
