#pragma once

#include <vector>

#include "framework/popups/APopUpView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class Button;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

// The machine's paytable: pages leafed through with the previous and next buttons; the done button shows on
// the last page only. The page shown is kept across closing and reopening.
class PaytablePopUpView final : public Framework::APopUpView {
public:
    // Set in the template.
    std::vector<Engine::Ref<Engine::SceneObject>> _pages;
    Engine::Ref<Engine::Button> _prevButton;
    Engine::Ref<Engine::Button> _nextButton;
    Engine::Ref<Engine::Button> _doneButton;

    using Level = Di::Level<PaytablePopUpView, Framework::APopUpView>;
    using References = Engine::References<&PaytablePopUpView::_pages, &PaytablePopUpView::_prevButton,
                                          &PaytablePopUpView::_nextButton, &PaytablePopUpView::_doneButton>;

    int PageIndex() const { return _pageIndex; }

protected:
    void OnStart() override;

private:
    void Move(int step);
    void UpdateDisplay();

    int _pageIndex = 0;
};

}  // namespace Tovak::SlotClient
