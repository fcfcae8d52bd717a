#pragma once

#include <vector>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "slots/solo/ASlotGameService.h"
#include "slots/solo/GoldvaleSlotGame.h"
#include "slots/solo/SunqueenSlotGame.h"
#include "slots/solo/views/FanfareView.h"
#include "slots/solo/views/FreeSpinFanfareView.h"
#include "slots/solo/views/SlotLinesView.h"
#include "slots/solo/views/SlotReelView.h"

namespace Tovak::Slots {

// A solo game's service over its scene's views: the reels, the paylines and the win fanfares in order of
// size, set in the template as references so that every copy of the game drives its own views.
template <class TGame>
class SoloGameService : public ASlotGameService<SlotReelView, TGame> {
    using Base = ASlotGameService<SlotReelView, TGame>;

public:
    std::vector<Engine::Ref<FanfareView>> _fanfareViews;
    Engine::Ref<SlotLinesView> _slotLinesView;
    using Level = Di::Level<SoloGameService, Base>;
    using References = Engine::References<&SoloGameService::_fanfareViews, &SoloGameService::_slotLinesView>;

    void Initialize() override {
        this->_fanfares.clear();
        for (const Engine::Ref<FanfareView>& fanfare : _fanfareViews) {
            this->_fanfares.push_back(fanfare.Get());
        }
        this->_linesView = _slotLinesView.Get();
        if (this->_linesView != nullptr) {
            this->_linesView->Prepare(this->LinesCount());
        }
        Base::Initialize();
    }
};

// Goldvale's game service, the component of its package.
class GoldvaleSlotGameService final : public SoloGameService<GoldvaleSlotGame> {
public:
    using Level = Di::Level<GoldvaleSlotGameService, SoloGameService<GoldvaleSlotGame>>;
};

// Sunqueen's game service, the component of its package, with its free-spin pop-up.
class SunqueenSlotGameService final : public SoloGameService<SunqueenSlotGame> {
public:
    Engine::Ref<FreeSpinFanfareView> _freeSpinFanfareView;
    using Level = Di::Level<SunqueenSlotGameService, SoloGameService<SunqueenSlotGame>>;
    using References = Engine::References<&SunqueenSlotGameService::_freeSpinFanfareView>;

    void Initialize() override {
        _freeSpinFanfare = _freeSpinFanfareView.Get();
        SoloGameService<SunqueenSlotGame>::Initialize();
    }
};

}  // namespace Tovak::Slots
