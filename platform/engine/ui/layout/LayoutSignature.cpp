#include "platform/engine/ui/layout/LayoutSignature.h"

#include <bit>
#include <functional>
#include <string>

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/ILayoutElement.h"

namespace Tovak::Engine::Detail {

namespace {

class Writer {
public:
    void Add(std::uint64_t value) { values.push_back(value); }
    void Add(float value) { values.push_back(std::bit_cast<std::uint32_t>(value)); }
    void Add(Vector2 value) {
        Add(value.x);
        Add(value.y);
    }
    void Add(const void* pointer) { values.push_back(reinterpret_cast<std::uintptr_t>(pointer)); }

    std::vector<std::uint64_t> values;
};

void AddInputs(Writer& out, const SceneObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        const bool on = component.IsActiveAndEnabled();
        if (const auto* element = dynamic_cast<const ILayoutElement*>(&component)) {
            out.Add(&component);
            out.Add(std::uint64_t{on});
            if (on) {
                out.Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(element->LayoutPriority())));
                out.Add(element->MinWidth());
                out.Add(element->PreferredWidth());
                out.Add(element->FlexibleWidth());
                out.Add(element->MinHeight());
                out.Add(element->PreferredHeight());
                out.Add(element->FlexibleHeight());
            }
        } else if (const auto* image = dynamic_cast<const Image*>(&component)) {
            out.Add(&component);
            out.Add(std::uint64_t{on});
            out.Add(image->PreferredWidth());
            out.Add(image->PreferredHeight());
        } else if (const auto* text = dynamic_cast<const AText*>(&component)) {
            out.Add(&component);
            out.Add(std::uint64_t{on});
            out.Add(static_cast<std::uint64_t>(std::hash<std::string>()(text->Text())));
            out.Add(text->Font().get());
            out.Add(text->FontSize());
            out.Add(static_cast<std::uint64_t>(text->Style()));
            out.Add(text->LineSpacing());
            out.Add(std::uint64_t{text->RichText()} | (std::uint64_t{text->WordWrapping()} << 1));
        }
        if (const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(&component)) {
            out.Add(std::uint64_t{on && ignorer->IgnoreLayout()});
        }
    }
}

}  // namespace

std::vector<std::uint64_t> LayoutSignature(const Component& controller) {
    Writer out;
    const SceneObject& object = controller.Object();
    if (const auto* rect = dynamic_cast<const RectTransform*>(&object.Transform())) {
        out.Add(rect->Size());
    }
    AddInputs(out, object);
    for (const SceneObject* child : object.Children()) {
        out.Add(child);
        out.Add(std::uint64_t{child->ActiveInHierarchy()});
        const auto* rect = dynamic_cast<const RectTransform*>(&child->Transform());
        if (rect == nullptr || !child->ActiveInHierarchy()) {
            continue;
        }
        out.Add(rect->SizeDelta());
        out.Add(rect->LocalScale().x);
        out.Add(rect->LocalScale().y);
        AddInputs(out, *child);
    }
    return std::move(out.values);
}

}  // namespace Tovak::Engine::Detail
