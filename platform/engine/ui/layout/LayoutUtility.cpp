/*
 * Answers what minimum, preferred and flexible size a UI object asks for, by weighing the values
 * its components give. ForEachLayoutElement presents each enabled component with layout values as
 * an ILayoutElement, wrapping plain images and texts in a temporary BuiltInInput.
 * GetLayoutProperty picks one value from them by priority and then by size, and the three size
 * functions call it with the getter for their axis. Nothing is cached here, so each query walks
 * the components again.
 */
#include "platform/engine/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/ILayoutElement.h"

namespace Tovak::Engine::LayoutUtility {

namespace {

// The layout input of a graphic that is not itself a layout element: its preferred size only.
class BuiltInInput final : public ILayoutElement {
public:
    BuiltInInput(float preferredWidth, float preferredHeight)
        : preferredWidth_(preferredWidth), preferredHeight_(preferredHeight) {}
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    // A 0 is a given value, unlike the -1 of the flexible sizes, which GetLayoutProperty passes
    // over. It therefore takes part at priority 0 and outranks a minimum from an element of
    // negative priority.
    float MinWidth() const override { return 0; }
    float PreferredWidth() const override { return preferredWidth_; }
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override { return preferredHeight_; }
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

private:
    float preferredWidth_;
    float preferredHeight_;
};

}  // namespace

void ForEachLayoutElement(const RectTransform& rect,
                          const std::function<void(const ILayoutElement&)>& visit) {
    const SceneObject& object = rect.Object();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        if (!component.IsActiveAndEnabled()) {
            continue;
        }
        // Tested before the image and text types, so a graphic that implements ILayoutElement is
        // visited once, with its own values.
        if (const auto* element = dynamic_cast<const ILayoutElement*>(&component)) {
            visit(*element);
        } else if (const auto* image = dynamic_cast<const Image*>(&component)) {
            // Both preferred sizes are worked out at every visit, whichever property the caller is
            // after; for a text the same goes for the call below.
            visit(BuiltInInput(image->PreferredWidth(), image->PreferredHeight()));
        } else if (const auto* text = dynamic_cast<const AText*>(&component)) {
            visit(BuiltInInput(text->PreferredWidth(), text->PreferredHeight()));
        }
    }
}

float GetLayoutProperty(const RectTransform& rect,
                        const std::function<float(const ILayoutElement&)>& property, float defaultValue,
                        const ILayoutElement** source) {
    float value = defaultValue;
    // Starts below any usual priority, so the first value given replaces the default even when it
    // is smaller: a 5 at priority 0 wins over a default of 10.
    int highest = std::numeric_limits<int>::min();
    const ILayoutElement* from = nullptr;
    ForEachLayoutElement(rect, [&](const ILayoutElement& element) {
        const int priority = element.LayoutPriority();
        if (priority < highest) {
            return;
        }
        const float given = property(element);
        // A negative value means the element has no say. It leaves highest alone, so lower
        // priorities still count: -1 at priority 1 and 80 at priority 0 give 80.
        if (given < 0) {
            return;
        }
        // A higher priority wins whatever its value, and within one priority the larger value
        // does: 80 and 100 at priority 0 give 100, but a 50 at priority 1 then gives 50. On equal
        // values the earlier component stays the source.
        if (priority > highest || given > value) {
            value = given;
            highest = priority;
            // A built-in input lives only during its visit.
            from = dynamic_cast<const BuiltInInput*>(&element) != nullptr ? nullptr : &element;
        }
    });
    if (source != nullptr) {
        *source = from;
    }
    return value;
}

float GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = axis == 0
                                ? GetLayoutProperty(
                                      rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                                : GetLayoutProperty(
                                      rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0);
    // The two are resolved separately, perhaps from different components, so the preferred size
    // can come out below the minimum: a minimum of 120 with a preferred 80 gives 120.
    return std::max(GetMinSize(rect, axis), preferred);
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

}  // namespace Tovak::Engine::LayoutUtility
