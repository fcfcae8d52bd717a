// The player's actions, the boosters and the round's end: their work is still to come, and each call
// says so in the log.
#include "bingo/BingoService.h"
#include "framework/logging/Log.h"
#include "protocol/api.pb.h"
#include "protocol/common.pb.h"

namespace Tovak::BingoClient {

void BingoService::LogNotBuiltYet(Core::CallerName caller) {
    Framework::Log::Warn(caller.Text() + ": not built yet");
}

void BingoService::ApplyLuckyDaub() {
    LogNotBuiltYet(CallerClass);
}

void BingoService::CallLuckyBingo(const std::vector<Api::LuckyRocketCallResult>&) {
    LogNotBuiltYet(CallerClass);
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

Rx::Observable<Rx::Unit> BingoService::AnimateItemOnCell(int, int, Api::ItemId) {
    LogNotBuiltYet(CallerClass);
    return Rx::Observable<>::ReturnUnit();
}

void BingoService::AdvanceBoosterProgress(int) {
    LogNotBuiltYet(CallerClass);
}

void BingoService::ClaimPrizesInternal(const std::shared_ptr<CardViewModel>&, int) {
    LogNotBuiltYet(CallerClass);
}

void BingoService::ClaimEventItem(const std::shared_ptr<CardViewModel>&, int, const std::string&) {
    LogNotBuiltYet(CallerClass);
}

void BingoService::ClaimBingoQuestItem(const std::shared_ptr<CardViewModel>&) {
    LogNotBuiltYet(CallerClass);
}

void BingoService::ClaimGoldenBall(const std::shared_ptr<CardViewModel>&, int) {
    LogNotBuiltYet(CallerClass);
}

void BingoService::OnRoundFinished(const std::shared_ptr<Api::RoundFinishedNotification>& notification) {
    RunRoundFinishRoutine(notification);
}

void BingoService::RunRoundFinishRoutine(const std::shared_ptr<Api::RoundFinishedNotification>&) {
    LogNotBuiltYet(CallerClass);
}

}  // namespace Tovak::BingoClient
