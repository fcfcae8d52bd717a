#pragma once

// A screen's bare layout: a copy of a laid-out hierarchy as plain pictures and texts. Each active object
// becomes a rectangle at the place its layout gave it, with its image, raw image or text as it stands and
// its clip, its colour as drawn (its groups' alpha in it), and nothing else: no views, layout groups, buttons
// or animators. A screen benchmark draws it as the floor of the screen's own work.

#include <functional>
#include <string>

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/RectMask2D.h"

namespace Tovak::Framework::Benchmarks {

namespace Plain {

inline void CopyGraphic(const Engine::Graphic& from, Engine::Graphic& to) {
    to.SetColor(from.DrawnColor());
    to.SetRaycastTarget(false);
}

inline void CopyDrawing(const Engine::SceneObject& from, Engine::SceneObject& to) {
    if (const auto* image = from.GetComponent<Engine::Image>(); image != nullptr && image->Enabled()) {
        auto& copy = to.AddComponent<Engine::Image>();
        CopyGraphic(*image, copy);
        copy.SetSprite(image->ActiveSprite());
        copy.SetType(image->Type());
        copy.SetPreserveAspect(image->PreserveAspect());
        copy.SetFillCenter(image->FillCenter());
        copy.SetFillMethod(image->FillMethod());
        copy.SetFillOrigin(image->FillOrigin());
        copy.SetFillAmount(image->FillAmount());
        copy.SetFillClockwise(image->FillClockwise());
        copy.SetPixelsPerUnitMultiplier(image->PixelsPerUnitMultiplier());
    }
    if (const auto* raw = from.GetComponent<Engine::RawImage>(); raw != nullptr && raw->Enabled()) {
        auto& copy = to.AddComponent<Engine::RawImage>();
        CopyGraphic(*raw, copy);
        copy.SetTexture(raw->Texture());
        copy.SetUVRect(raw->UVRect());
    }
    if (const auto* label = from.GetComponent<Engine::Label>(); label != nullptr && label->Enabled()) {
        auto& copy = to.AddComponent<Engine::Label>();
        CopyGraphic(*label, copy);
        copy.SetText(label->Text());
        copy.SetFont(label->Font());
        copy.SetFontSize(label->FontSize());
        copy.SetStyle(label->Style());
        copy.SetAlignment(label->Alignment());
        copy.SetWordWrapping(label->WordWrapping());
        copy.SetOverflow(label->Overflow());
        copy.SetLineSpacing(label->LineSpacing());
        copy.SetRichText(label->RichText());
    }
    if (const auto* mask = from.GetComponent<Engine::RectMask2D>(); mask != nullptr && mask->Enabled()) {
        to.AddComponent<Engine::RectMask2D>();
    }
}

inline void CopyPlace(const Engine::RectTransform& from, Engine::RectTransform& to) {
    to.SetAnchorMin(from.AnchorMin());
    to.SetAnchorMax(from.AnchorMax());
    to.SetPivot(from.Pivot());
    to.SetSizeDelta(from.SizeDelta());
    to.SetAnchoredPosition(from.AnchoredPosition());
    to.SetLocalScale(from.LocalScale());
    to.SetLocalRotation(from.LocalRotation());
}

}  // namespace Plain

// Where a copy stops: an object for which `replace` answers true is copied with its own drawing but none of
// its children (the caller fills it, say with a bare list).
using PlainReplace = std::function<bool(const Engine::SceneObject&)>;

// Copies the active hierarchy under `from` as plain pictures and texts under `parent`; returns the copy.
inline Engine::RectTransform& PlainCopy(const Engine::RectTransform& from, Engine::SceneObject& parent,
                                        const PlainReplace& replace = {}) {
    auto& to = parent.CreateChild<Engine::RectTransform>(from.Object().Name());
    Plain::CopyPlace(from, to);
    Plain::CopyDrawing(from.Object(), to.Object());
    if (replace && replace(from.Object())) {
        return to;
    }
    for (Engine::SceneObject* child : from.Object().Children()) {
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(&child->Transform());
        if (child->ActiveSelf() && rect != nullptr) {
            PlainCopy(*rect, to.Object(), replace);
        }
    }
    return to;
}

// The object of a copy made by PlainCopy from `root` that stands for `original`, a descendant of the root.
inline Engine::RectTransform& CopyOf(const Engine::RectTransform& copy, const Engine::RectTransform& root,
                                     const Engine::SceneObject& original) {
    std::string path = original.Name();
    for (const Engine::SceneObject* at = original.Parent(); at != &root.Object(); at = at->Parent()) {
        path = at->Name() + "/" + path;
    }
    return copy.Object().Find(path)->TransformAs<Engine::RectTransform>();
}

}  // namespace Tovak::Framework::Benchmarks
