/*
 * Holds the two sets of flyers, the cells they can hit and the current choice of kind, number and
 * variant. The play methods are thin calls to Prepare with fixed values and send nothing;
 * ActivateBooster launches whatever was chosen last, or one flyer for each card if nothing was.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>
#include "platform/di/Declarations.h"

#include "mocks/scenes/prototype/TechArt_BoosterTween.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Mock {

// The prototype's booster fly-in: its buttons choose how many flyers fly and what they make the cells play,
// and ActivateBooster sends them onto the left card's cells, then the right card's.
class TechArt_BoostersController : public Engine::Component {
public:
    enum class BoosterDoubType {
        SingleDoub = 0,
        DoubleDoub = 1,
        TripleDoub = 2,
        InstantBingo = 3,
        Coins = 4
    };

    // The middle of a 5 x 5 card stored row by row: 2 * 5 + 2.
    static constexpr int CenterCell = 12;
    // Seconds between two flyers bound for the same card.
    static constexpr float FlyerDelay = 0.2f;
    // Seconds between the left card's last flyer and the right card's first, used in place of
    // FlyerDelay.
    static constexpr float CardDelay = 0.25f;

    std::vector<Engine::Ref<TechArt_BoosterTween>> _boostersVariant1;
    std::vector<Engine::Ref<TechArt_BoosterTween>> _boostersVariant2;
    // Row by row, as CenterCell relies on that order.
    std::vector<Engine::Ref<Engine::Animator>> _leftCells;
    std::vector<Engine::Ref<Engine::Animator>> _rightCells;
    std::vector<Engine::Ref<Engine::Animator>> _bothCells;
    Engine::Ref<Engine::SceneObject> _leftGoodBingo;
    Engine::Ref<Engine::SceneObject> _rightGoodBingo;
    Engine::Ref<Engine::Animator> _mainBooster;
    Engine::Ref<Engine::SpriteRenderer> _mainBoosterSprite;
    using Level = Di::Level<TechArt_BoostersController>;
    using References = Engine::References<
        &TechArt_BoostersController::_boostersVariant1, &TechArt_BoostersController::_boostersVariant2,
        &TechArt_BoostersController::_leftCells, &TechArt_BoostersController::_rightCells,
        &TechArt_BoostersController::_bothCells, &TechArt_BoostersController::_leftGoodBingo,
        &TechArt_BoostersController::_rightGoodBingo, &TechArt_BoostersController::_mainBooster,
        &TechArt_BoostersController::_mainBoosterSprite>;

    // Sprites by kind; a kind may be absent, and then Prepare changes no picture.
    std::map<BoosterDoubType, std::shared_ptr<Engine::Sprite>> _boosterPictures;

    // The toggles: variant 1 (the start) or 2.
    void SetVariant(int variant) { variant_ = variant == 2 ? 2 : 1; }

    // The number is for one card: DoubleDoubPlay passes 2, and activation sends up to four flyers,
    // two to each card.
    void SingleDoubPlay() { Prepare(BoosterDoubType::SingleDoub, 1, "boost"); }
    void DoubleDoubPlay() { Prepare(BoosterDoubType::DoubleDoub, 2, "boost"); }
    void TripleDoubPlay() { Prepare(BoosterDoubType::TripleDoub, 3, "boost"); }
    void InstantBingo() { Prepare(BoosterDoubType::InstantBingo, 1, "boost_instant"); }
    void CoinsDoub() { Prepare(BoosterDoubType::Coins, 1, "boost_coins"); }

    void ActivateBooster();
    void ClearAllCells();

    // Flyers for one card, not the total in the air: 3 after TripleDoubPlay, although six may fly.
    int FlyerCount() const { return count_; }

private:
    void Prepare(BoosterDoubType type, int count, const std::string& cellTrigger);
    // Returns the list itself, not a copy, so a caller that waits has to take its own.
    std::vector<Engine::Ref<TechArt_BoosterTween>>& Flyers() {
        return variant_ == 2 ? _boostersVariant2 : _boostersVariant1;
    }
    void Send(Engine::Ref<TechArt_BoosterTween> flyer,
              const std::vector<Engine::Ref<Engine::Animator>>& cells);

    int variant_ = 1;
    int count_ = 1;
    // Kept from Prepare for Send, which needs it to tell an instant bingo from the kinds with a
    // random cell.
    BoosterDoubType type_ = BoosterDoubType::SingleDoub;
};

}  // namespace Tovak::Mock
