/*
 * Builds and runs a dropdown whose rows are scene objects made anew from the option texts. Build
 * lays out the caption and the closed list, and OnStart connects the caption's tap. Changes to the
 * options go through RebuildRows and ShowCaption, while changes to the selection go through Set,
 * which also decides whether the event is raised.
 */
#include "framework/ui/Dropdown.h"

#include <algorithm>
#include <utility>

#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Framework {

namespace Kit = ViewKit;

Dropdown& Dropdown::Build(Engine::SceneObject& object) {
    Engine::Image& back =
        Kit::AddImage(Kit::Inset(object, "IMG_Back", 0), "UI/Button", Kit::Palette::Background);
    auto& dropdown = object.AddComponent<Dropdown>();
    dropdown._captionButton = &object.AddComponent<Engine::Button>();
    dropdown._captionButton->SetTargetGraphic(&back);
    Engine::RectTransform& caption =
        Kit::Place(object, "TMP_Caption", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-30, 0}, {-100, 0});
    dropdown._caption = &Kit::AddLabel(caption, "", 38, Engine::Color::White());
    Engine::RectTransform& arrow =
        Kit::Place(object, "IMG_Arrow", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-24, 0}, {44, 44});
    Kit::AddLabel(arrow, "\u25BC", 34, Kit::Palette::Gold);
    // The open list hangs below the caption, as wide as it.
    Engine::RectTransform& list =
        Kit::Place(object, "GRP_List", {0, 0}, {1, 0}, {0.5f, 1}, {0, -8}, {0, OptionHeight});
    Kit::AddImage(Kit::Inset(list.Object(), "IMG_ListBack", 0), "UI/Panel", Kit::Palette::Panel);
    list.Object().SetActive(false);
    dropdown._list = &list.Object();
    return dropdown;
}

void Dropdown::OnStart() {
    // Connected at start and not in Build, since a copied dropdown takes over the references but
    // no connections.
    if (Engine::Button* caption = _captionButton.Get()) {
        *_captionConnection = caption->OnClick().Connect([this] { IsOpen() ? Hide() : Show(); });
    }
    RebuildRows();
    ShowCaption();
}

void Dropdown::OnDestroy() {
    // The handlers capture this dropdown's address, so their connections are let go with it.
    _rowConnections->clear();
    *_captionConnection = {};
}

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RebuildRows();
    ShowCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    // Appending leaves the selected index valid; when the list was empty, index 0 now means the
    // first new option, so the caption has to be refreshed.
    _options.insert(_options.end(), options.begin(), options.end());
    RebuildRows();
    ShowCaption();
}

std::string Dropdown::SelectedText() const {
    return _value >= 0 && _value < static_cast<int>(_options.size())
               ? _options[static_cast<std::size_t>(_value)]
               : std::string();
}

void Dropdown::SetValue(int value) {
    Set(value, true);
}

void Dropdown::SetValueWithoutNotify(int value) {
    Set(value, false);
}

void Dropdown::Set(int value, bool notify) {
    // With three options last is 2, so 7 becomes 2 and -1 becomes 0. With none it is held at 0, as
    // clamp needs an upper bound not below the lower; the size is cast first because an unsigned 0
    // - 1 would wrap.
    const int last = std::max(0, static_cast<int>(_options.size()) - 1);
    value = std::clamp(value, 0, last);
    // Compared after clamping, so asking for 7 while the last option is selected is no change.
    if (value == _value) {
        return;
    }
    // Value and caption are updated before the event, so handlers that read them see the new
    // selection.
    _value = value;
    ShowCaption();
    if (notify) {
        _valueChanged->RaiseSafe(_value);
    }
}

bool Dropdown::IsOpen() const {
    const Engine::SceneObject* list = _list.Get();
    return list != nullptr && list->ActiveSelf();
}

void Dropdown::Show() {
    if (Engine::SceneObject* list = _list.Get(); list != nullptr && !_options.empty()) {
        list->SetActive(true);
    }
}

void Dropdown::Hide() {
    if (Engine::SceneObject* list = _list.Get()) {
        list->SetActive(false);
    }
}

Engine::Button* Dropdown::OptionButton(int index) const {
    return index >= 0 && index < static_cast<int>(_rows->size())
               ? (*_rows)[static_cast<std::size_t>(index)].Get()
               : nullptr;
}

void Dropdown::RebuildRows() {
    Engine::SceneObject* list = _list.Get();
    if (list == nullptr) {
        return;
    }
    // The connections go before the buttons they belong to are destroyed.
    _rowConnections->clear();
    for (Engine::Ref<Engine::Button>& row : *_rows) {
        if (Engine::Button* button = row.Get()) {
            button->Object().Destroy();
        }
    }
    _rows->clear();
    auto& rect = list->TransformAs<Engine::RectTransform>();
    // The width stays and the height follows the count: three options give 270, and an empty list
    // keeps the height of one row.
    rect.SetSizeDelta(
        {rect.SizeDelta().x, OptionHeight * static_cast<float>(std::max<std::size_t>(1, _options.size()))});
    for (std::size_t i = 0; i < _options.size(); ++i) {
        // Rows hang from the list's top edge, so option 2 sits at -180; each is 84 high, which
        // leaves a gap of 6 to the next.
        Engine::RectTransform& row =
            Kit::Place(*list, "Option" + std::to_string(i), {0, 1}, {1, 1}, {0.5f, 1},
                       {0, -OptionHeight * static_cast<float>(i)}, {-12, OptionHeight - 6});
        Engine::Image& back = Kit::AddImage(row, "UI/Button", Kit::Palette::Purple);
        auto& button = row.Object().AddComponent<Engine::Button>();
        button.SetTargetGraphic(&back);
        Kit::AddLabel(Kit::Inset(row.Object(), "TMP_Option", 20), _options[i], 36, Engine::Color::White());
        // Added in option order, so a row's position here is its option's index, as OptionButton
        // expects.
        _rows->emplace_back(&button);
        // The index is captured by value, since the loop's counter is gone when a tap comes.
        // Hiding first lets value handlers find the list closed, and a tap on the selected option
        // still closes it.
        _rowConnections->push_back(button.OnClick().Connect([this, index = static_cast<int>(i)] {
            Hide();
            SetValue(index);
        }));
    }
}

void Dropdown::ShowCaption() {
    if (Engine::Label* caption = _caption.Get()) {
        caption->SetText(SelectedText());
    }
}

}  // namespace Tovak::Framework
