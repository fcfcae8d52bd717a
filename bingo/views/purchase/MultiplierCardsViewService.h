#pragma once

#include <memory>
#include <vector>

#include "bingo/contracts/IMultiplierCardsService.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "framework/views/ADisposableView.h"
#include "platform/engine/scene/NotCopied.h"

namespace Tovak::BingoClient {

// A bare up and down pair for the bet multiplier: each click plays the tap sound and steps the
// multiplier, with no lock or range check of its own.
class MultiplierCardsViewService final : public Framework::ADisposableView {
public:
    void Init(std::shared_ptr<IMultiplierCardsService> multiplierCardsService) {
        multiplierCardsService_ = std::move(multiplierCardsService);
    }
    using Level = Di::Level<MultiplierCardsViewService, Framework::ADisposableView>;
    using Injection = Di::Method<&MultiplierCardsViewService::Init>;

    Engine::Ref<Framework::SpriteRendererButton> _upMultiplierButton;
    Engine::Ref<Framework::SpriteRendererButton> _downMultiplierButton;
    using References = Engine::References<&MultiplierCardsViewService::_upMultiplierButton,
                                          &MultiplierCardsViewService::_downMultiplierButton>;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Change(bool up);

    std::shared_ptr<IMultiplierCardsService> multiplierCardsService_;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
};

}  // namespace Tovak::BingoClient
