#pragma once

#include "framework/views/ADisposableView.h"

namespace Tovak::Application::Views {

// For a pop-up placed in a scene rather than opened from a template: its pop-up takes the pointer only from
// its opening to the end of its close animation (through a canvas group on the same object), so the closed
// pop-up lets the screen under it be touched.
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
