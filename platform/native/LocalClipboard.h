#pragma once

#include <string>

#include "platform/native/IClipboard.h"

namespace Tovak::Native {

// The desktop clipboard through SDL while SDL's video subsystem runs (the game's window); without it
// (headless runs) a clipboard inside the process, which also keeps the last text set.
class LocalClipboard final : public IClipboard {
public:
    void SetText(std::string_view text) override;
    std::string GetText() const override;

private:
    std::string text_;
};

}  // namespace Tovak::Native
