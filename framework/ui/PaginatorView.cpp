/*
 * Clones a row of page dots from a template on creation, then only shows, hides or signals them.
 * The dots' list order is their page number, which both setters rely on.
 */
#include "framework/ui/PaginatorView.h"

#include <cstddef>

#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Framework {

void ABasePageItemView::SetState(bool on) {
    (on ? _activateItemEvent : _disableItemEvent)->RaiseSafe();
}

void ABasePageItemView::SetActiveView(bool on) {
    Object().SetActive(on);
    _isActive = on;
}

void PaginatorView::OnCreate() {
    if (ABasePageItemView* placeholder = _pagePlaceholder.Get()) {
        // The template itself is not a page, so it stays hidden; each clone is switched on in
        // AddPage.
        placeholder->Object().SetActive(false);
    }
    for (int page = 0; page < _pagesCount; ++page) {
        AddPage();
    }
}

void PaginatorView::AddPage() {
    ABasePageItemView* placeholder = _pagePlaceholder.Get();
    if (placeholder == nullptr) {
        return;
    }
    ABasePageItemView& page = Engine::Instantiate(*placeholder, Object());
    page.Object().SetActive(true);
    _pageItemViews->push_back(&page);
}

void PaginatorView::SetPagesCount(int value) {
    _pagesCount = value;
    auto& views = *_pageItemViews;
    for (std::size_t index = 0; index < views.size(); ++index) {
        if (ABasePageItemView* view = views[index].Get()) {
            // With five dots and a count of 3, dots 0 to 2 show and 3 and 4 hide.
            view->SetActiveView(static_cast<int>(index) < value);
        }
    }
}

void PaginatorView::SetPage(int page) {
    auto& views = *_pageItemViews;
    for (std::size_t index = 0; index < views.size(); ++index) {
        if (ABasePageItemView* view = views[index].Get()) {
            // Each live dot is told its state on every call, so a page outside the row turns them
            // all off.
            view->SetState(static_cast<int>(index) == page);
        }
    }
}

}  // namespace Tovak::Framework
