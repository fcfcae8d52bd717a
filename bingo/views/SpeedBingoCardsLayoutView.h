#pragma once

#include <memory>
#include <vector>

#include "bingo/contracts/ICardViewRound.h"
#include "bingo/contracts/ICardsPanelServices.h"
#include "framework/views/ADisposableView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/ui/layout/GridLayoutGroup.h"

namespace Tovak::BingoClient {

// In a speed-bingo room, spaces and scales the grid that holds the cards by the number of cards dealt, and
// moves it up for the lucky-rocket routine. A count without its own entry takes the nearest lower count's.
class SpeedBingoCardsLayoutView final : public Framework::ADisposableView {
public:
    struct Settings {
        int _cardsAmount = 0;
        float _spacing = 0;
        float _scale = 0;
        int CardsAmount() const { return _cardsAmount; }
        float Spacing() const { return _spacing; }
        float Scale() const { return _scale; }
    };

    static constexpr float LuckyRocketMoveDuration = 0.75f;
    static constexpr float LuckyRocketMoveDelay = 0.15f;

    // Set by the template.
    std::vector<Settings> _layoutSettings;
    float _yAnchor = -1.6f;
    using Level = Di::Level<SpeedBingoCardsLayoutView, Framework::ADisposableView>;

    void Init(std::shared_ptr<ICardViewRound> round, std::shared_ptr<ICardsPanelServices> services);
    using Injection = Di::Method<&SpeedBingoCardsLayoutView::Init>;

    void UpdateLayout();
    void SetLuckyRocketActive(bool active);
    // The entry for a count; null when no entry is at or below it.
    const Settings* SettingsFor(int cardsAmount) const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    std::shared_ptr<ICardViewRound> round_;
    std::shared_ptr<ICardsPanelServices> services_;
    Engine::Ref<Engine::GridLayoutGroup> _gridLayout;
    Engine::Vector2 _defaultPosition;
};

}  // namespace Tovak::BingoClient
