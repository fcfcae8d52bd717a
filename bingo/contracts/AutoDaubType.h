#pragma once

namespace Tovak::BingoClient {

enum class AutoDaubType {
    Off = 0,
    // Called, undaubed cells are shown highlighted; the player's tap daubs them.
    Highlight = 1,
};

}  // namespace Tovak::BingoClient
