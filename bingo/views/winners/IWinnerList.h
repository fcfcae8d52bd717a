#pragma once

namespace Tovak::Api {
class BingoCall;
}  // namespace Tovak::Api

namespace Tovak::BingoClient {

// A display of the round's winners.
class IWinnerList {
public:
    virtual ~IWinnerList() = default;
    virtual void AddItem(const Api::BingoCall& call) = 0;
    virtual void Clear() = 0;
};

}  // namespace Tovak::BingoClient
