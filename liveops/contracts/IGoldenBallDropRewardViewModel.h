#pragma once

namespace Tovak::LiveOps {

// The golden-ball drop's rewards.
class IGoldenBallDropRewardViewModel {
public:
    virtual ~IGoldenBallDropRewardViewModel() = default;
};

}  // namespace Tovak::LiveOps
