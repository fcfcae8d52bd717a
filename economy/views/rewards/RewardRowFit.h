#pragma once

#include "platform/engine/scene/Component.h"

namespace Tovak::Application::Views {

// Keeps a reward row inside the width it was placed with: when the shown tiles and the spacing between them
// are wider, the row widens to hold them in one line and shrinks about its centre by the factor that brings
// it back to that width, so a payout of any length stays inside its frame. The tiles keep their own scale
// (some fly in by it).
class RewardRowFit : public Engine::Component {
public:
    // The width the row was placed with, in its parent's units.
    float _width = 0;

    // The factor the row is drawn at: 1 when its tiles fit.
    float Scale() const { return scale_; }

protected:
    void OnLateUpdate() override;

private:
    float scale_ = 1;
};

}  // namespace Tovak::Application::Views
