/*
 * Declares the panel that shows the buddy's mood, its start countdown and an information button.
 * The scene references and the mood lists are filled in by the builder, and Init has to supply the
 * buddy view model before OnStart, which subscribes to it straight away. From then on a mood
 * passes from the view model through UpdateState into SetState.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bingo/contracts/IBingoBuddyViewModel.h"
#include "bingo/contracts/IBingoPopUpViewModel.h"
#include "framework/time/ITimeService.h"
#include "framework/ui/BubbleMessageView.h"
#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::BingoClient::Views::BingoBuddy {

// The buddy's mood and, until the buddy period starts, the time to its start, with the information button
// while the buddy plays.
class BingoBuddyStatePanelView : public Framework::ADisposableView {
public:
    // The builder puts these numbers into the faces' object names, such as IMG_Mood_2 for Waving,
    // so renumbering renames scene objects.
    enum class BuddyState { Sleep = 0, Sad = 1, Waving = 2 };
    // A mood's message; its icon is the entry's place in _stateIcons.
    struct Entry {
        BuddyState State;
        std::string Message;
    };
    // Colour markup is part of the string and goes to the text component unchanged.
    static constexpr const char* NextRoundText = "<color=#FFFF00>next round</color>";

    Engine::Ref<Engine::SceneObject> _buttonInfo;
    Engine::Ref<Framework::BubbleMessageView> _bubbleMessage;
    Engine::Ref<Engine::AText> _textStartTime;
    Engine::Ref<Engine::SceneObject> _panelStartTime;
    // Searched by state and not indexed by it, so the order is free as long as _stateIcons follows
    // the same one. If two entries share a state, the first is used.
    std::vector<Entry> _mapBuddyStates;
    std::vector<Engine::Ref<Engine::SceneObject>> _stateIcons;
    using Level = Di::Level<BingoBuddyStatePanelView, Framework::ADisposableView>;
    using References =
        Engine::References<&BingoBuddyStatePanelView::_buttonInfo, &BingoBuddyStatePanelView::_bubbleMessage,
                           &BingoBuddyStatePanelView::_textStartTime,
                           &BingoBuddyStatePanelView::_panelStartTime,
                           &BingoBuddyStatePanelView::_stateIcons>;

    // Without a pop-up model a click on the button does nothing, and without a time service the
    // countdown is redrawn on state changes but does not tick.
    void Init(std::shared_ptr<IBingoBuddyViewModel> buddy, std::shared_ptr<IBingoPopUpViewModel> popUps,
              std::shared_ptr<Framework::ITimeService> timeService) {
        _buddy = std::move(buddy);
        _popUps = std::move(popUps);
        _timeService = std::move(timeService);
    }
    using Injection = Di::Method<&BingoBuddyStatePanelView::Init>;

    void OnButtonInfoClick();
    void UpdateStartTime(const std::string& text);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void UpdateState();
    // Formats the time left to the start and hands it to the overload that takes a text; this is
    // what the tick calls.
    void UpdateStartTime();
    void SetState(BuddyState state);

    std::shared_ptr<IBingoBuddyViewModel> _buddy;
    std::shared_ptr<IBingoPopUpViewModel> _popUps;
    std::shared_ptr<Framework::ITimeService> _timeService;
    // Holds a connection only while the panel counts down to the start of the period.
    Engine::NotCopied<std::optional<Core::EventConnection>> _ticks;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
};

}  // namespace Tovak::BingoClient::Views::BingoBuddy
