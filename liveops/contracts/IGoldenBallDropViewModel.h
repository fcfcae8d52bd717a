#pragma once

namespace Tovak::LiveOps {

// The golden-ball drop event.
class IGoldenBallDropViewModel {
public:
    virtual ~IGoldenBallDropViewModel() = default;
};

}  // namespace Tovak::LiveOps
