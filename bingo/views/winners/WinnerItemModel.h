#pragma once

#include "protocol/common/BingoCall.pb.h"

namespace Tovak::BingoClient {

// A row of the winners list: the call it shows.
struct WinnerItemModel {
    Api::BingoCall BingoCall;
};

}  // namespace Tovak::BingoClient
