#pragma once

#include <memory>
#include <vector>

#include "bingo/contracts/IMultiplierCardsService.h"
#include "framework/views/ADisposableView.h"
#include "framework/views/MultiplierBigWinTypeGraphicsData.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Disposable.h"

namespace Tovak::BingoClient {

// Celebrates a multiplied big win 1 s after it is raised: the win type's graphics restart, its sound plays
// and its voice is spoken, at once or, for the two largest types, 1.6 s later (never after the view is gone).
class MultiplierViewRewardAnimationView final : public Framework::ADisposableView {
public:
    static constexpr double CelebrationDelay = 1;
    static constexpr double LateVoiceDelay = 1.6;

    void Init(std::shared_ptr<IMultiplierCardsService> multiplierCardsService) {
        multiplierCardsService_ = std::move(multiplierCardsService);
    }
    using Level = Di::Level<MultiplierViewRewardAnimationView, Framework::ADisposableView>;
    using Injection = Di::Method<&MultiplierViewRewardAnimationView::Init>;

    // The graphics of each win type: those of the type raised restart, the others hide.
    std::vector<Framework::MultiplierBigWinTypeGraphicsData> _multiplierBigWinTypeData;
    using References = Engine::References<&MultiplierViewRewardAnimationView::_multiplierBigWinTypeData>;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Celebrate(int winType);

    std::shared_ptr<IMultiplierCardsService> multiplierCardsService_;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
    Engine::NotCopied<Rx::Disposable> celebration_;
    Engine::NotCopied<Rx::Disposable> voice_;
};

}  // namespace Tovak::BingoClient
