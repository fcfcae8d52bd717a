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
