/*
 * Lets a test choose whether Show finishes at once or stays open on a completion source that
 * EndShow completes.
 */
#include "bingo/contracts/testing/FakeLuckyDaubService.h"

namespace Tovak::BingoClient {

Tasks::Task<> FakeLuckyDaubService::Show() {
    calls->emplace_back("Show");
    if (!holdShow) {
        co_return;
    }
    showing_ = std::make_shared<Tasks::TaskCompletionSource<>>();
    Tasks::Task<> ended = showing_->GetTask();
    co_await ended;
}

void FakeLuckyDaubService::EndShow() {
    // Empty until a held Show has started, so an earlier EndShow does nothing.
    if (showing_) {
        showing_->TrySetResult();
    }
}

}  // namespace Tovak::BingoClient
