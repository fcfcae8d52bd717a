#pragma once

namespace Tovak::Application {

// The room's gift panel.
class IGiftService {
public:
    virtual ~IGiftService() = default;

    // The panel covers the round screen.
    virtual bool IsPanelOpen() const = 0;
    // The gift pop-up opened (true) or closed (false).
    virtual void PanelStateChanged(bool active) = 0;
};

}  // namespace Tovak::Application
