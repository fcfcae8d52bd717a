#pragma once

#include <vector>

#include "framework/ui/WheelPickerItem.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/events/IEventSystemHandler.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Framework {

// A scroll wheel over a virtual list of entries: only its few slots exist, and each is asked to fill itself
// for the index it shows as the wheel turns. The entry at the centre is the selected one; a drag turns the
// wheel by the slots' height, the scroll wheel by one entry a notch, and on release it settles on the nearest
// entry. A change of the selected index raises SelectedIndexChanged. While not interactable it takes no
// input.
class WheelPicker : public Engine::Component,
                    public Engine::IBeginDragHandler,
                    public Engine::IDragHandler,
                    public Engine::IEndDragHandler,
                    public Engine::IScrollHandler {
public:
    // The slots from top to bottom, an odd number: the middle one shows the selected entry.
    std::vector<Engine::Ref<WheelPickerItem>> _items;
    // The height of one slot in layout units.
    float _itemHeight = 100;
    // The scale of the slots one step away from the centre.
    float _sideScale = 0.8f;
    using Level = Di::Level<WheelPicker>;
    using References = Engine::References<&WheelPicker::_items>;

    int ItemCount() const { return state_->count; }
    // Keeps the selection inside the new range; refills the slots.
    void SetItemCount(int count);
    int SelectedIndex() const { return state_->selected; }
    // Turns the wheel to the entry at once.
    void Select(int index);
    bool Interactable() const { return state_->interactable; }
    void SetInteractable(bool interactable);

    Core::Event<int>& SelectedIndexChanged() { return *selectedIndexChanged_; }

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnScroll(Engine::PointerEventData& eventData) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    struct State {
        int count = 0;
        // The wheel's turn in entries: the index at the centre, fractional while it moves.
        float position = 0;
        int selected = 0;
        bool dragging = false;
        bool interactable = true;
    };

    void MoveTo(float position);
    void Layout();
    float PixelsPerEntry() const;

    Engine::NotCopied<State> state_;
    Engine::NotCopied<Core::Event<int>> selectedIndexChanged_;
};

}  // namespace Tovak::Framework
