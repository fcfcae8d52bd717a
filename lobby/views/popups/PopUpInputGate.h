#pragma once

#include "framework/views/ADisposableView.h"

namespace Tovak::Application::Views {

// For a pop-up placed in a scene rather than opened from a template: its pop-up takes the pointer only from
// its opening (through a canvas group on the same object; the pop-up lets go of it as it closes), so the
// pop-up lets the screen under it be touched before it opens and once it is closed.
class PopUpInputGate : public Framework::ADisposableView {
public:
    using Level = Di::Level<PopUpInputGate, Framework::ADisposableView>;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void SetBlocks(bool blocks);
};

}  // namespace Tovak::Application::Views
