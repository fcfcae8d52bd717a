/*
 * Builds a scrolling list of text rows for tests and counts what the list does with its row
 * holders. BuildTextList puts together the view, its content and a row template, and hands the
 * template to TextList. Binding copies an item's text to the row's label and asks for a
 * measurement while the item is marked as pending; the mark is cleared once the size has changed.
 * The data object must exist before the base adapter starts.
 */
#include "framework/tests/ListTesting.h"

#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/layout/ContentSizeFitter.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "platform/engine/ui/widgets/RectMask2D.h"
#include "platform/engine/ui/widgets/ScrollRect.h"

namespace Tovak::Framework::Testing {

namespace {

Engine::RectTransform& Child(Engine::SceneObject& parent, const std::string& name) {
    return parent.CreateChild<Engine::RectTransform>(name);
}

}  // namespace

// The label is looked up under this holder's own root, so each holder writes to its own copy of
// the row and not to the template.
void TextRowHolder::CollectViews() {
    ItemViewsHolder::CollectViews();
    label = Root()->Object().GetComponentInChildren<Engine::Label>(true);
}

// The data comes first, because the base start may already ask for rows and UpdateViewsHolder
// reads them from it.
void TextList::OnStart() {
    data = std::make_unique<ListData<TextItem>>(*this, true);
    ListAdapter::OnStart();
}

std::unique_ptr<TextRowHolder> TextList::CreateViewsHolder(int itemIndex) {
    ++counts->created;
    return MakeHolderFromPrefab(itemIndex, std::make_unique<TextRowHolder>());
}

// Scrolling back to a row binds it again. It is measured again only while its item is still
// marked, and OnItemSizeChangedBeforeTwinPass clears that mark.
void TextList::UpdateViewsHolder(TextRowHolder& holder) {
    ++counts->bound;
    const TextItem& item = (*data)[holder.ItemIndex];
    holder.label->SetText(item.text);
    if (item.hasPendingSizeChange) {
        ScheduleMeasure(holder);
    }
}

// After a shift the holder usually still shows the right text under its new index, and then
// nothing is done. The extra ScheduleMeasure covers an item whose mark is already cleared, for
// which UpdateViewsHolder would not ask.
void TextList::OnItemIndexChangedDueInsertOrRemove(TextRowHolder& holder, int, int, bool) {
    ++counts->shifted;
    if (holder.label->Text() != (*data)[holder.ItemIndex].text) {
        UpdateViewsHolder(holder);
        ScheduleMeasure(holder);
    }
}

void TextList::OnItemSizeChangedBeforeTwinPass(TextRowHolder& holder) {
    (*data)[holder.ItemIndex].hasPendingSizeChange = false;
}

TextList& BuildTextList(Engine::SceneObject& canvas, float fontSize) {
    Engine::RectTransform& view = Child(canvas, "List");
    view.SetAnchors({0, 0}, {1, 1});
    view.SetSizeDelta({0, 0});
    view.Object().AddComponent<Engine::Image>().SetColor(Engine::Color(0.07f, 0.09f, 0.2f, 1));
    // The rows scrolled past the list's edges are clipped to it, as in the game's lists.
    view.Object().AddComponent<Engine::RectMask2D>();
    Engine::RectTransform& content = Child(view.Object(), "Content");
    auto& scroll = view.Object().AddComponent<Engine::ScrollRect>();
    scroll.SetContent(&content);

    // The template hangs under the view and not under the content. The layout group and the fitter
    // together make a row as tall as its wrapped text plus the padding.
    Engine::RectTransform& row = Child(view.Object(), "Row");
    auto& layout = row.Object().AddComponent<Engine::VerticalLayoutGroup>();
    layout.SetPadding({40, 40, 24, 24});
    layout.SetChildControlHeight(true);
    layout.SetChildControlWidth(true);
    row.Object().AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    auto& panel = row.Object().AddComponent<Engine::Image>();
    panel.SetSprite(Engine::DrawnSprites::Find("UI/Panel"));
    panel.SetType(Engine::ImageType::Sliced);
    panel.SetColor(Engine::Color(0.16f, 0.27f, 0.6f, 1));
    auto& label = Child(row.Object(), "TMP_Text").Object().AddComponent<Engine::Label>();
    label.SetFontSize(fontSize);
    label.SetColor(Engine::Color::White());
    label.SetWordWrapping(true);

    ListParams params;
    params.itemPrefab = &row;
    params.padding = {24, 24, 24, 24};
    params.spacing = 16;
    params.defaultItemSize = 120;
    // Added last: the parameters point at the template, which by now has its label and its layout.
    return view.Object().AddComponent<TextList>(params);
}

// The index modulo 3 gives the number of extra lines: row 3 has none, row 4 one and row 5 two, so
// neighbouring rows differ in height.
std::string RowText(int index) {
    std::string text = "Row " + std::to_string(index);
    for (int line = 0; line < index % 3; ++line) {
        text += line == 0 ? "\nA second line of the message" : "\nand a third one";
    }
    return text;
}

// Only the text is given, so each item starts marked for measuring. A negative count would turn
// into a huge size in the cast and make reserve throw.
std::vector<TextItem> TextItems(int count) {
    std::vector<TextItem> items;
    items.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        items.push_back({RowText(index)});
    }
    return items;
}

}  // namespace Tovak::Framework::Testing
