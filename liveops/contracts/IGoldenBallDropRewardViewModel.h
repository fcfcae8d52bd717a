#pragma once

namespace Tovak::Application {

// The golden-ball drop's rewards.
class IGoldenBallDropRewardViewModel {
public:
    virtual ~IGoldenBallDropRewardViewModel() = default;
};

}  // namespace Tovak::Application
