/*
 * Abstract calls that read progress and codes, link a hall and activate a code, each returning its
 * own reply type.
 */
#pragma once

#include <cstdint>
#include <string>

#include "net/ApiReply.h"

namespace Tovak::Api {
// Declared by name only, so code that reads a reply's fields must include the full message
// definition.
class BingoHallCodeActivationResponse;
class BingoHallCodeResponse;
class BingoHallLinkResponse;
class BingoHallProgressResponse;
}  // namespace Tovak::Api

namespace Tovak::Net {

// The bingo halls' endpoints.
class IBingoHallApiService {
public:
    // Virtual so that an implementation can be deleted through this interface.
    virtual ~IBingoHallApiService() = default;

    virtual ApiReply<Api::BingoHallProgressResponse> GetBingoHallProgress() = 0;
    virtual ApiReply<Api::BingoHallCodeResponse> GetBingoHallCode(std::int32_t milestoneIndex) = 0;
    virtual ApiReply<Api::BingoHallLinkResponse> LinkBingoHall(const std::string& bingoHallId) = 0;
    virtual ApiReply<Api::BingoHallCodeActivationResponse> ActivateBingoHallCode(const std::string& code) = 0;
};

}  // namespace Tovak::Net
