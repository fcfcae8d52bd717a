#pragma once

#include "framework/ui/IScrollSnapView.h"
#include "framework/ui/ScrollSnapLayout.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/events/IEventSystemHandler.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/ScrollRect.h"

namespace Tovak::Framework {

// Turns the scroll rect on its object into a paged view that snaps to whole pages: pages of
// ItemsVisibleAtOnce items, next and previous buttons, fast swipes (within 10 frames and past the
// threshold) that jump a page, items sized to the view, and a scrollbar that can step by page and snaps
// once let go (through a ScrollSnapScrollbarHelper it adds to the scrollbar).
class ScrollSnapView : public Engine::Component,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler,
                       public IScrollSnapView {
public:
    Engine::Ref<Engine::Button> NextButton;
    Engine::Ref<Engine::Button> PrevButton;
    int ItemsVisibleAtOnce = 1;
    bool AutoLayoutItems = true;
    bool LinkScrolbarSteps = false;
    bool LinkScrolrectScrollSensitivity = false;
    bool UseFastSwipe = true;
    int FastSwipeThreshold = 100;
    ScrollDirection direction = ScrollDirection::Horizontal;
    Engine::Vector3 _lerpTargetOffset{150, 0, 0};

    Core::Event<int>& PageChangeEvent() { return *_pageChangeEvent; }

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    void ChangePage(int page) override;
    void SetLerp(bool value) override { state_->layout.lerp = value; }
    int CurrentPage() override;
    void StartScreenChange() override {}

    void NextScreen();
    void PreviousScreen();
    void NextScreenCommand();
    void PrevScreenCommand();
    void UpdateListItemsSize();
    void UpdateListItemPositions();
    void UpdateScrollbar(bool linkSteps);
    void ResetPage();
    void PageChanged(int page);

    int Pages() const { return state_->layout.pages; }
    bool IsLerping() const { return state_->layout.lerp; }
    // The last drag ended as a fast swipe.
    bool FastSwipe() const { return state_->layout.fastSwipe; }

protected:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    struct State {
        ScrollSnapLayout layout;
        Engine::Ref<Engine::ScrollRect> scrollRect;
        Engine::Ref<Engine::RectTransform> listContainer;
        float itemSize = 0;
        Core::EventHandlerId nextListener = 0;
        Core::EventHandlerId prevListener = 0;
    };

    bool Ready() const {
        return state_->scrollRect.Get() != nullptr && state_->listContainer.Get() != nullptr;
    }
    void StartLerp(Engine::Vector3 target) { state_->layout.StartLerp(target); }

    Engine::NotCopied<State> state_;
    Engine::NotCopied<Core::Event<int>> _pageChangeEvent;

public:
    using Level = Di::Level<ScrollSnapView>;
    using References = Engine::References<&ScrollSnapView::NextButton, &ScrollSnapView::PrevButton>;
};

}  // namespace Tovak::Framework
