#pragma once

#include "platform/di/IInstaller.h"

namespace Tovak::BingoClient {

// The round engine's session-wide services, bound into the overlay scene's context: the card-price
// multipliers, auto-daub and the lucky-daub offer.
class BingoSessionInstaller final : public Di::IInstaller {
public:
    void InstallBindings(Di::Container& container) override;
};

}  // namespace Tovak::BingoClient
