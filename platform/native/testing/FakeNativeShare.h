#pragma once

#include <vector>

#include "platform/native/INativeShare.h"

namespace Tovak::Native {

// Records every share.
class FakeNativeShare final : public INativeShare {
public:
    void Share(const ShareContent& content) override { shares_.push_back(content); }

    const std::vector<ShareContent>& Shares() const { return shares_; }

private:
    std::vector<ShareContent> shares_;
};

}  // namespace Tovak::Native
