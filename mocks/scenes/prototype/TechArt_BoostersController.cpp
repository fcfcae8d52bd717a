/*
 * Works in two stages. Prepare records the chosen kind and number and readies the flyers;
 * ActivateBooster later sends them off one by one through Send, which picks a cell for each. The
 * kind is read again at each send, while the number and the flyer list are fixed when activation
 * begins.
 */
#include "mocks/scenes/prototype/TechArt_BoostersController.h"

#include "platform/core/Random.h"
#include "platform/core/TimeSpan.h"
#include "platform/tasks/Delay.h"

namespace Tovak::Mock {

void TechArt_BoostersController::Prepare(BoosterDoubType type, int count, const std::string& cellTrigger) {
    type_ = type;
    count_ = count;
    std::vector<Engine::Ref<TechArt_BoosterTween>>& flyers = Flyers();
    auto picture = _boosterPictures.find(type);
    for (std::size_t i = 0; i < flyers.size(); ++i) {
        TechArt_BoosterTween* flyer = flyers[i].Get();
        if (!flyer) {
            continue;
        }
        // Coins reach only the first two flyers, one for each card; the others keep the trigger
        // they had.
        if (type != BoosterDoubType::Coins || i < 2) {
            flyer->_curCellAnim = cellTrigger;
        }
        // A kind without a picture leaves the sprites as they are.
        if (picture != _boosterPictures.end()) {
            if (auto* sprite = flyer->Object().GetComponentInChildren<Engine::SpriteRenderer>(true)) {
                sprite->SetSprite(picture->second);
            }
        }
        if (static_cast<int>(i) < count) {
            flyer->Ready();
        } else {
            flyer->Hide();
        }
    }
    if (_mainBoosterSprite && picture != _boosterPictures.end()) {
        _mainBoosterSprite->SetSprite(picture->second);
    }
    if (_mainBooster) {
        _mainBooster->SetTrigger("booster_show");
    }
}

void TechArt_BoostersController::Send(Engine::Ref<TechArt_BoosterTween> flyer,
                                      const std::vector<Engine::Ref<Engine::Animator>>& cells) {
    if (!flyer || cells.empty()) {
        return;
    }
    // An instant bingo goes to the centre, provided the card has more than 12 cells. Otherwise the
    // cell is random, from 0 to size - 1, and two flyers may draw the same one.
    const int index = type_ == BoosterDoubType::InstantBingo && static_cast<int>(cells.size()) > CenterCell
                          ? CenterCell
                          : Core::Random::Shared().Next(static_cast<int>(cells.size()));
    if (Engine::Animator* cell = cells[static_cast<std::size_t>(index)].Get()) {
        flyer->SendTo(cell->GetTransform(), cell);
    }
    if (_mainBooster) {
        _mainBooster->SetTrigger("booster_fly");
    }
}

void TechArt_BoostersController::ActivateBooster() {
    // A copy, because the variant may be switched while the routine is waiting.
    std::vector<Engine::Ref<TechArt_BoosterTween>> flyers = Flyers();
    const int count = count_;
    Engine::Ref<TechArt_BoostersController> self(this);
    StartRoutine([self, flyers, count]() -> Tasks::Task<> {
        // With a count of 3, flyers 0 to 2 leave at 0, 0.2 and 0.4 s for the left card, then 3 to
        // 5 at 0.65, 0.85 and 1.05 s for the right. A shorter list ends the run early.
        for (int i = 0; i < 2 * count && i < static_cast<int>(flyers.size()); ++i) {
            if (i == count) {
                co_await Tasks::Delay(Core::TimeSpan::FromSeconds(CardDelay));
            } else if (i > 0) {
                co_await Tasks::Delay(Core::TimeSpan::FromSeconds(FlyerDelay));
            }
            // The controller may have been destroyed during the wait, so this is tested before
            // each use.
            if (!self) {
                co_return;
            }
            self->Send(flyers[static_cast<std::size_t>(i)], i < count ? self->_leftCells : self->_rightCells);
        }
    });
}

void TechArt_BoostersController::ClearAllCells() {
    for (const auto* cells : {&_leftCells, &_rightCells}) {
        for (const Engine::Ref<Engine::Animator>& cell : *cells) {
            if (cell) {
                cell->SetTrigger("normal");
            }
        }
    }
    for (const Engine::Ref<Engine::SceneObject>& goodBingo : {_leftGoodBingo, _rightGoodBingo}) {
        if (goodBingo) {
            goodBingo->SetActive(false);
        }
    }
}

}  // namespace Tovak::Mock
