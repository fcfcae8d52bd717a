#pragma once

#include <string>
#include <vector>

#include "platform/native/IClipboard.h"

namespace Tovak::Native {

// A clipboard in memory that records every text set.
class FakeClipboard final : public IClipboard {
public:
    void SetText(std::string_view text) override {
        text_ = std::string(text);
        sets_.push_back(text_);
    }
    std::string GetText() const override { return text_; }

    const std::vector<std::string>& Sets() const { return sets_; }

private:
    std::string text_;
    std::vector<std::string> sets_;
};

}  // namespace Tovak::Native
