#pragma once

#include "bingo/contracts/NullBingoPopUpViewModel.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// The round's pop-ups in the mock game: as the contract's null object, every one completes at once without
// showing or calling back (a late join learns of no choice, only that the pop-up is over); closing the
// prompts' pop-ups logs its name.
class MockBingoPopUpService final : public BingoClient::NullBingoPopUpViewModel {
public:
    static constexpr Core::ClassTag CallerClass{"MockBingoPopUpService"};
    using Interfaces = Di::Interfaces<BingoClient::IBingoPopUpViewModel>;

    void ForceCloseWaitingFlowPopUps() override;
};

}  // namespace Tovak::Mock
