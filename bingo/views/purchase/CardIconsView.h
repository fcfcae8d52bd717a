#pragma once

#include <memory>
#include <vector>

#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::BingoClient {

// A row of card icons: the package on offer, or the cards bought. The animator's integer "state" is the
// number of icons shown; the buddy's extra cards take the buddy's icon.
class CardIconsView final : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    Engine::Ref<Engine::Animator> _animator;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _cardIcons;
    std::shared_ptr<Engine::Sprite> _threeByThreeIcon;
    std::shared_ptr<Engine::Sprite> _sixBySixIcon;
    std::shared_ptr<Engine::Sprite> _bingoBuddyIcon;
    using Level = Di::Level<CardIconsView>;
    using References = Engine::References<&CardIconsView::_animator, &CardIconsView::_cardIcons>;

    // Shows cardsCount icons, times the buddy's multiplier when it is above 1 (the extra ones in the buddy's
    // look).
    void SetPackage(int cardsCount, int buddyCardMultiplier);
    void SetCardType(bool isSpeedBingo);
    void UpdateIcons();
    // Jumps the animator's current clip to its last frame.
    void SkipCurrentClip();
    int ShownCount() const;

private:
    bool _isSpeedBingo = false;
    bool _wasBuddyActivated = false;
};

}  // namespace Tovak::BingoClient
