#pragma once

#include "framework/sprites/SpriteRendererSelectable.h"
#include "platform/core/Event.h"
#include "platform/engine/events/PointerEventData.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Framework {

// A sprite-renderer selectable that clicks with the primary button, or with submit, which holds the
// pressed look for the colour block's fade duration of unscaled time.
class SpriteRendererButton : public SpriteRendererSelectable,
                             public Engine::IPointerClickHandler,
                             public Engine::ISubmitHandler {
public:
    Core::Event<>& onClick() { return *m_OnClick; }
    // Runs the click when active and interactable.
    void Press();

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnSubmit(Engine::BaseEventData& eventData) override;

private:
    Engine::NotCopied<Core::Event<>> m_OnClick;
};

// A sprite-renderer button with a long press: held m_LongPressTime seconds of game time while active and
// interactable, once per press, after which the release does not click.
class SpriteRendererLongPressButton : public SpriteRendererButton {
public:
    float m_LongPressTime = 1.0f;

    Core::Event<>& onLongPress() { return *m_OnLongPress; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void CancelLongPress();

    Engine::NotCopied<Core::Event<>> m_OnLongPress;
    Engine::NotCopied<std::shared_ptr<Engine::PointerEventData>> m_EventData;
    Engine::NotCopied<Rx::Disposable> longPress_;
};

}  // namespace Tovak::Framework
