// The player's card purchase, the lucky daub and the boosters: their work is still to come, and each call
// says so in the log.
#include "bingo/BingoService.h"
#include "framework/logging/Log.h"
#include "protocol/api.pb.h"
#include "protocol/common.pb.h"

namespace Tovak::BingoClient {

void BingoService::LogNotBuiltYet(Core::CallerName caller) {
    Framework::Log::Warn(caller.Text() + ": not built yet");
}

Rx::Observable<Rx::Unit> BingoService::PurchaseCardPackage(int, bool, bool, bool) {
    LogNotBuiltYet(CallerClass);
    return Rx::Observable<>::Empty();
}

std::optional<std::vector<Api::CardPackage>> BingoService::GetCardPackages() const {
    LogNotBuiltYet(CallerClass);
    return std::nullopt;
}

}  // namespace Tovak::BingoClient
