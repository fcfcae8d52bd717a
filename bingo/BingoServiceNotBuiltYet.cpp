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

void BingoService::ApplyLuckyDaub() {
    LogNotBuiltYet(CallerClass);
}

void BingoService::CallLuckyBingo(const std::vector<Api::LuckyRocketCallResult>&) {
    LogNotBuiltYet(CallerClass);
}

std::optional<std::vector<Api::CardPackage>> BingoService::GetCardPackages() const {
    LogNotBuiltYet(CallerClass);
    return std::nullopt;
}

void BingoService::ApplyBooster() {
    LogNotBuiltYet(CallerClass);
}

int BingoService::GetFreeCellsCount(int) const {
    LogNotBuiltYet(CallerClass);
    return 0;
}

bool BingoService::IsBoosterApplicable(Api::ItemId, int) {
    LogNotBuiltYet(CallerClass);
    return false;
}

Framework::BoosterState BingoService::GetBoosterState() const {
    LogNotBuiltYet(CallerClass);
    return Framework::BoosterState::Unavailable;
}

void BingoService::AdvanceBoosterProgress(int) {
    LogNotBuiltYet(CallerClass);
}

}  // namespace Tovak::BingoClient
