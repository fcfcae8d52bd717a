#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/list/ListAdapter.h"
#include "framework/list/ListData.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Framework::Testing {

// One row: a text, and whether its size must be measured again.
struct TextItem {
    std::string text;
    bool hasPendingSizeChange = true;
};

class TextRowHolder : public ItemViewsHolder {
public:
    Engine::Label* label = nullptr;

    void CollectViews() override;
};

// A list of text rows, each row as tall as its text; counts the holders it made and destroyed.
class TextList : public ListAdapter<ListParams, TextRowHolder> {
public:
    using ListAdapter::ListAdapter;
    // A copy makes its own data when it starts.
    TextList(const TextList& other) : ListAdapter(other), counts(other.counts) {}

    struct Counts {
        int created = 0;
        int destroyed = 0;
        int shifted = 0;
        int bound = 0;
    };

    std::unique_ptr<ListData<TextItem>> data;
    // Outlives the list.
    std::shared_ptr<Counts> counts = std::make_shared<Counts>();

protected:
    void OnStart() override;
    std::unique_ptr<TextRowHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(TextRowHolder& holder) override;
    void OnItemIndexChangedDueInsertOrRemove(TextRowHolder& holder, int, int, bool) override;
    void OnBeforeDestroyViewsHolder(TextRowHolder&) override { ++counts->destroyed; }
    void OnItemSizeChangedBeforeTwinPass(TextRowHolder& holder) override;
};

// A full-screen list under the canvas: a scroll rect over a content, with a row template of a panel and a
// wrapped text whose height follows its lines.
TextList& BuildTextList(Engine::SceneObject& canvas, float fontSize = 44);

// "Row <index>" followed by one or two more lines by the index.
std::string RowText(int index);
std::vector<TextItem> TextItems(int count);

}  // namespace Tovak::Framework::Testing
