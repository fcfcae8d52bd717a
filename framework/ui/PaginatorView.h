#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Framework {

// One dot of a paginator: its events say whether it is the current page.
class ABasePageItemView : public Engine::Component {
public:
    bool IsActive() const { return _isActive; }
    // Raises the activate event when on, the disable event otherwise.
    void SetState(bool on);
    // Shows or hides the dot.
    void SetActiveView(bool on);

    Core::Event<>& ActivateItemEvent() { return *_activateItemEvent; }
    Core::Event<>& DisableItemEvent() { return *_disableItemEvent; }

protected:
    ABasePageItemView() = default;
    ABasePageItemView(const ABasePageItemView& other)
        : Engine::Component(other), _isActive(other._isActive) {}

private:
    Engine::NotCopied<Core::Event<>> _activateItemEvent;
    Engine::NotCopied<Core::Event<>> _disableItemEvent;
    bool _isActive = true;
};

class PageItemView : public ABasePageItemView {};

// A row of page dots made from a template under the paginator's own transform.
class PaginatorView : public Engine::Component {
public:
    Engine::Ref<ABasePageItemView> _pagePlaceholder;
    int _pagesCount = 0;

    // Shows the dots below the count; makes or destroys none.
    void SetPagesCount(int value);
    void AddPage();
    void SetPage(int page);
    const std::vector<Engine::Ref<ABasePageItemView>>& PageItemViews() const { return *_pageItemViews; }

protected:
    void OnCreate() override;

private:
    Engine::NotCopied<std::vector<Engine::Ref<ABasePageItemView>>> _pageItemViews;

public:
    using Level = Di::Level<PaginatorView>;
    using References = Engine::References<&PaginatorView::_pagePlaceholder>;
};

}  // namespace Tovak::Framework
