#pragma once

#include <vector>

#include "platform/native/INativeShare.h"

namespace Tovak::Native {

// Records every share; each is taken by a share sheet unless the test says there is none.
class FakeNativeShare final : public INativeShare {
public:
    bool Share(const ShareContent& content) override {
        shares_.push_back(content);
        return hasSheet;
    }

    bool hasSheet = true;

    const std::vector<ShareContent>& Shares() const { return shares_; }

private:
    std::vector<ShareContent> shares_;
};

}  // namespace Tovak::Native
