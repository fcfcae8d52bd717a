/*
 * Declares the panel with the buddy's on/off switch and its end-time countdown. The view model is
 * the one source of truth: the view keeps no copy of the on state and reads it again at each
 * update. Init has to supply the model before OnStart, which uses it at once.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "bingo/contracts/IBingoBuddyViewModel.h"
#include "framework/sprites/SpriteSelectable.h"
#include "framework/time/ITimeService.h"
#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::BingoClient::Views::BingoBuddy {

// The player's switch for the buddy while it is active, with the time left in the buddy period when the
// round's rules show it.
class BingoBuddySwitchPanelView : public Framework::ADisposableView {
public:
    // Each of these three references may be empty; the view then skips that part and runs the
    // rest.
    Engine::Ref<Framework::SpriteToggle> _toggle;
    Engine::Ref<Engine::AText> _textEndTime;
    Engine::Ref<Engine::SceneObject> _panelEndTime;
    using Level = Di::Level<BingoBuddySwitchPanelView, Framework::ADisposableView>;
    using References =
        Engine::References<&BingoBuddySwitchPanelView::_toggle, &BingoBuddySwitchPanelView::_textEndTime,
                           &BingoBuddySwitchPanelView::_panelEndTime>;

    void Init(std::shared_ptr<IBingoBuddyViewModel> buddy,
              std::shared_ptr<Framework::ITimeService> timeService) {
        _buddy = std::move(buddy);
        // May be null, in which case the end time is redrawn on state changes but does not tick.
        _timeService = std::move(timeService);
    }
    using Injection = Di::Method<&BingoBuddySwitchPanelView::Init>;

    // Safe to call with the value the model already has: nothing is sent then.
    void OnToggleClick(bool isOn);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void UpdateState();
    void UpdateEndTime();

    std::shared_ptr<IBingoBuddyViewModel> _buddy;
    std::shared_ptr<Framework::ITimeService> _timeService;
    // Filled while the end time is visible and emptied by the next update or by OnDestroy.
    Engine::NotCopied<std::optional<Core::EventConnection>> _ticks;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
};

}  // namespace Tovak::BingoClient::Views::BingoBuddy
