#pragma once

// The bare-layout floor of the screens' lists: the recycling list with bare rows (a panel and a text each, or
// a plain copy of the screen's own row, see PlainCopy.h) in a clipped rectangle, for a benchmark to move the
// way the screen's own list moves.

#include <memory>
#include <string>

#include "framework/benchmarks/PlainCopy.h"
#include "framework/list/ListAdapter.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/RectMask2D.h"
#include "platform/engine/ui/widgets/ScrollRect.h"

namespace Tovak::Framework::Benchmarks {

class BareRowHolder : public ItemViewsHolder {
public:
    void CollectViews() override {
        ItemViewsHolder::CollectViews();
        Engine::SceneObject* found = Root()->Object().Find("TMP_Text");
        text = found != nullptr ? found->GetComponent<Engine::Label>() : nullptr;
    }
    Engine::Label* text = nullptr;
};

class BareList : public ListAdapter<ListParams, BareRowHolder> {
public:
    using ListAdapter::ListAdapter;

protected:
    std::unique_ptr<BareRowHolder> CreateViewsHolder(int itemIndex) override {
        return MakeHolderFromPrefab(itemIndex, std::make_unique<BareRowHolder>());
    }
    void UpdateViewsHolder(BareRowHolder& holder) override {
        if (holder.text != nullptr) {
            holder.text->SetText("Player " + std::to_string(holder.ItemIndex + 1));
        }
    }
};

// A vertical list in the rectangle whose rows are copies of the row, a child of the rectangle made inactive
// here; the padding and spacing are the list's.
inline BareList& BuildBareList(Engine::RectTransform& rect, Engine::RectTransform& row,
                               Engine::RectOffset padding = {20, 20, 12, 12}, float spacing = 10) {
    if (rect.Object().GetComponent<Engine::RectMask2D>() == nullptr) {
        rect.Object().AddComponent<Engine::RectMask2D>();
    }
    Engine::RectTransform& content = rect.Object().CreateChild<Engine::RectTransform>("Content");
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    auto& scroll = rect.Object().AddComponent<Engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    row.Object().SetActive(false);
    ListParams params;
    params.itemPrefab = &row;
    params.padding = padding;
    params.spacing = spacing;
    params.defaultItemSize = row.SizeDelta().y;
    params.recycleBinCapacity = 3;
    auto& list = rect.Object().AddComponent<BareList>(params);
    list.Init();
    return list;
}

// A list of rows of the size, in the rectangle, vertical, its rows a panel of the colour and a white text.
inline BareList& BuildBareList(Engine::RectTransform& rect, Engine::Vector2 rowSize,
                               Engine::Color rowColour) {
    namespace Kit = ViewKit;
    Engine::RectTransform& row = rect.Object().CreateChild<Engine::RectTransform>("Row");
    row.SetSizeDelta(rowSize);
    Kit::AddImage(row, "UI/Panel", rowColour);
    Kit::AddLabel(Kit::Inset(row.Object(), "TMP_Text", 20), "", 42, Engine::Color::White());
    return BuildBareList(rect, row);
}

// The list's nth row in sight (from the top of its content), or its last when it has fewer.
inline Engine::RectTransform& RowInSight(const ListAdapterBase& list, int nth) {
    Engine::RectTransform* row = nullptr;
    for (Engine::SceneObject* child : list.GetScrollRect()->Content()->Object().Children()) {
        if (child->ActiveSelf()) {
            row = &child->TransformAs<Engine::RectTransform>();
            if (nth-- == 0) {
                break;
            }
        }
    }
    return *row;
}

// A laid-out screen's bare layout beside it, under the same parent: the screen copied as plain pictures and
// texts (PlainCopy), its list a bare list with the list's padding and spacing whose rows are plain copies of
// the row (one of the list's rows in sight). The caller takes the screen away and fills the list.
inline BareList& CopyAsBareLayout(const Engine::RectTransform& screen, const ListAdapterBase& list,
                                  const Engine::RectTransform& row) {
    const Engine::SceneObject& listObject = list.Object();
    Engine::RectTransform& copy =
        PlainCopy(screen, *screen.Object().Parent(),
                  [&listObject](const Engine::SceneObject& object) { return &object == &listObject; });
    Engine::RectTransform& listCopy = CopyOf(copy, screen, listObject);
    const ListParams& params = list.BaseParameters();
    return BuildBareList(listCopy, PlainCopy(row, listCopy.Object()), params.padding, params.spacing);
}

}  // namespace Tovak::Framework::Benchmarks
