#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Framework {

// A small dropdown: a caption showing the selected option's text; a tap on it opens the list of options
// below it, a tap on an option selects it (OnValueChanged with its index, when it changes) and closes the
// list. Clearing or adding options keeps the selection's index within the list (the first option, the
// default, after a clear), without an event.
class Dropdown : public Engine::Component {
public:
    Dropdown() = default;
    Dropdown(const Dropdown& other)
        : Component(other),
          _caption(other._caption),
          _captionButton(other._captionButton),
          _list(other._list) {}

    Engine::Ref<Engine::Label> _caption;
    Engine::Ref<Engine::Button> _captionButton;
    // The list's panel, inactive while closed; its option rows are made under it.
    Engine::Ref<Engine::SceneObject> _list;
    using Level = Di::Level<Dropdown>;
    using References = Engine::References<&Dropdown::_caption, &Dropdown::_captionButton, &Dropdown::_list>;

    static constexpr float OptionHeight = 90;
    // Builds the caption and the closed list on the object (its rectangle is the caption's).
    static Dropdown& Build(Engine::SceneObject& object);

    void ClearOptions();
    void AddOptions(const std::vector<std::string>& options);
    const std::vector<std::string>& Options() const { return _options; }
    // The selected option's index (0 with no option) and text ("" with none).
    int Value() const { return _value; }
    std::string SelectedText() const;
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    bool IsOpen() const;
    void Show();
    void Hide();
    // The option row of that index while the list holds it, for a tap.
    Engine::Button* OptionButton(int index) const;
    Core::Event<int>& OnValueChanged() { return *_valueChanged; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Set(int value, bool notify);
    void RebuildRows();
    void ShowCaption();

    std::vector<std::string> _options;
    int _value = 0;
    Engine::NotCopied<std::vector<Engine::Ref<Engine::Button>>> _rows;
    Engine::NotCopied<std::vector<Core::EventConnection>> _rowConnections;
    Engine::NotCopied<Core::EventConnection> _captionConnection;
    Engine::NotCopied<Core::Event<int>> _valueChanged;
};

}  // namespace Tovak::Framework
