#pragma once

#include "net/ApiReply.h"

namespace Tovak::Api {
class GoldenBallDropRequest;
class GoldenBallDropResponse;
class GoldenBallEventResponse;
class GoldenBallResultRequest;
class GoldenBallResultResponse;
}  // namespace Tovak::Api

namespace Tovak::Net {

// The golden ball event's endpoints; all wait for a running log-in.
class IGoldenBallDropApiService {
public:
    virtual ~IGoldenBallDropApiService() = default;

    virtual ApiReply<Api::GoldenBallEventResponse> GetGoldenBallEventConfig() = 0;
    // Spends: never sent again after it may have reached the server.
    virtual ApiReply<Api::GoldenBallDropResponse> SendGoldenBallDropRequest(
        const Api::GoldenBallDropRequest& request) = 0;
    virtual ApiReply<Api::GoldenBallResultResponse> SendGoldenBallResult(
        const Api::GoldenBallResultRequest& request) = 0;
};

}  // namespace Tovak::Net
