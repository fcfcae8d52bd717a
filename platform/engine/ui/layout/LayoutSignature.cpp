/*
 * Flattens what a layout controller depends on into a row of 64-bit numbers, so that a change
 * shows as a plain difference between two rows. LayoutSignature walks the controller's object and
 * its direct children, and notes where in the row the numbers of the components lie that do not
 * report their own changes. StillTheSame later writes just those numbers anew, through the same
 * AddValues, and compares them with the kept stretch. Its answer counts only while PlacedAsThen()
 * is true, because sizes, child order and active flags are not read again there.
 */
#include "platform/engine/ui/layout/LayoutSignature.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <string>

#include "platform/engine/scene/Placement.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/ILayoutElement.h"
#include "platform/engine/ui/layout/LayoutElement.h"
#include "platform/engine/ui/layout/LayoutGroup.h"

namespace Tovak::Engine::Detail {

namespace {

class Writer {
public:
    void Add(std::uint64_t value) { values.push_back(value); }
    // Floats go in by their bits, so the comparison is exact: 0.0f and -0.0f differ, while a NaN
    // with the same bits counts as unchanged.
    void Add(float value) { values.push_back(std::bit_cast<std::uint32_t>(value)); }
    void Add(Vector2 value) {
        Add(value.x);
        Add(value.y);
    }
    void Add(const void* pointer) { values.push_back(reinterpret_cast<std::uintptr_t>(pointer)); }

    std::vector<std::uint64_t> values;
};

// The values of one component's layout inputs, after its pointer and whether it is on.
void AddValues(Writer& out, const LayoutInputs::Source& casts, bool on) {
    if (const ILayoutElement* element = casts.element) {
        // An element that is off writes none of its seven values, so switching it changes the
        // length of its stretch as well as the content.
        if (on) {
            out.Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(element->LayoutPriority())));
            out.Add(element->MinWidth());
            out.Add(element->PreferredWidth());
            out.Add(element->FlexibleWidth());
            out.Add(element->MinHeight());
            out.Add(element->PreferredHeight());
            out.Add(element->FlexibleHeight());
        }
    } else if (const Image* image = casts.image) {
        out.Add(image->PreferredWidth());
        out.Add(image->PreferredHeight());
    } else if (const AText* text = casts.text) {
        out.Add(static_cast<std::uint64_t>(std::hash<std::string>()(text->Text())));
        out.Add(text->Font().get());
        out.Add(text->FontSize());
        out.Add(static_cast<std::uint64_t>(text->Style()));
        out.Add(text->LineSpacing());
        // Two flags in one number: rich text alone gives 1, word wrapping alone 2, both 3.
        out.Add(std::uint64_t{text->RichText()} | (std::uint64_t{text->WordWrapping()} << 1));
    }
    // Outside the chain above, since a component can be a layout element and an ignorer at once.
    // An ignorer that is off reads as 0, the same as one that does not ignore.
    if (casts.ignorer != nullptr) {
        out.Add(std::uint64_t{on && casts.ignorer->IgnoreLayout()});
    }
}

void AddInputs(LayoutInputs& inputs, Writer& out, const SceneObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        LayoutInputs::Source casts;
        casts.element = dynamic_cast<const ILayoutElement*>(&component);
        // The layout element cast comes first, as in LayoutUtility::ForEachLayoutElement: an image
        // or text that is itself a layout element counts by its element values alone.
        if (casts.element == nullptr) {
            casts.image = dynamic_cast<const Image*>(&component);
            if (casts.image == nullptr) {
                casts.text = dynamic_cast<const AText*>(&component);
            }
        }
        casts.ignorer = dynamic_cast<const ILayoutIgnorer*>(&component);
        const bool on = component.IsActiveAndEnabled();
        if (casts.element != nullptr || casts.image != nullptr || casts.text != nullptr) {
            out.Add(&component);
            out.Add(std::uint64_t{on});
        } else if (casts.ignorer == nullptr) {
            continue;
        }
        // Taken after the pointer and the flag, so the stretch covers just what AddValues writes.
        // With a rectangle's size at 0 and 1 and the first component's pointer and flag at 2 and
        // 3, an enabled element starts at 4 and has a count of 7.
        casts.at = out.values.size();
        AddValues(out, casts, on);
        casts.count = out.values.size() - casts.at;
        // A LayoutElement marks its layout when a value is set, and a group's values change only in a pass.
        const bool reportsItself = dynamic_cast<const LayoutElement*>(&component) != nullptr ||
                                   dynamic_cast<const LayoutGroup*>(&component);
        if (!reportsItself && casts.count > 0) {
            casts.component = const_cast<Component*>(&component);
            inputs.sources.push_back(std::move(casts));
        }
    }
}

}  // namespace

LayoutInputs LayoutSignature(const Component& controller) {
    LayoutInputs inputs;
    // Both counters are read before the values, so a placement during the walk makes
    // PlacedAsThen() false rather than going unnoticed.
    inputs.version = Placement::Version();
    inputs.hits = Placement::Hits();
    Writer out;
    const SceneObject& object = controller.Object();
    if (const auto* rect = dynamic_cast<const RectTransform*>(&object.Transform())) {
        out.Add(rect->Size());
    }
    AddInputs(inputs, out, object);
    for (const SceneObject* child : object.Children()) {
        out.Add(child);
        out.Add(std::uint64_t{child->ActiveInHierarchy()});
        const auto* rect = dynamic_cast<const RectTransform*>(&child->Transform());
        // A hidden child leaves only its pointer and flag, so changes to it while hidden do not
        // alter the row; showing it does.
        if (rect == nullptr || !child->ActiveInHierarchy()) {
            continue;
        }
        out.Add(rect->SizeDelta());
        out.Add(rect->LocalScale().x);
        out.Add(rect->LocalScale().y);
        AddInputs(inputs, out, *child);
    }
    inputs.values = std::move(out.values);
    return inputs;
}

bool LayoutInputs::PlacedAsThen() const {
    return version == Placement::Version() && hits == Placement::Hits();
}

bool StillTheSame(const LayoutInputs& kept) {
    Writer out;
    for (const LayoutInputs::Source& source : kept.sources) {
        const Component* component = source.component.Get();
        // The source's other pointers lead into this same component, so they may be used only once
        // the Ref has shown that it still exists.
        if (component == nullptr) {
            return false;
        }
        out.values.clear();
        AddValues(out, source, component->IsActiveAndEnabled());
        const auto from = kept.values.begin() + static_cast<std::ptrdiff_t>(source.at);
        // Given both ends of both ranges, std::equal compares the lengths too: an element switched
        // off writes 0 values against a count of 7, which is a difference.
        if (!std::equal(out.values.begin(), out.values.end(), from,
                        from + static_cast<std::ptrdiff_t>(source.count))) {
            return false;
        }
    }
    return true;
}

}  // namespace Tovak::Engine::Detail
