#pragma once

namespace Tovak::BingoClient {

// The store as the round screen's pop-ups need it: opened on its power-ups page, without the rewarded
// video offer and without a result callback. The program adapts it from the store when that is built.
class IPowerUpsStore {
public:
    virtual ~IPowerUpsStore() = default;

    virtual void OpenPowerUpsStore() = 0;
};

}  // namespace Tovak::BingoClient
