#pragma once

#include "net/ApiReply.h"

namespace Tovak::Api {
class SlotGameSpinResponse;
enum SlotGameId : int;
}  // namespace Tovak::Api

namespace Tovak::Net {

// The solo mini-slots played in a bingo room.
class IBingoSlotApiService {
public:
    virtual ~IBingoSlotApiService() = default;

    // POST "slots/spin". Spends: not sent again once it may have reached the server.
    virtual ApiReply<Api::SlotGameSpinResponse> Spin(Api::SlotGameId slotGameId, int betPerLine) = 0;
};

}  // namespace Tovak::Net
