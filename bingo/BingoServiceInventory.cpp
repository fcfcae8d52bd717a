// The next booster is asked for when the inventory changes and none is known yet.
#include "bingo/BingoService.h"
#include "framework/logging/Log.h"
#include "net/IBingoApiService.h"
#include "protocol/api/GetNextBoosterResponse.pb.h"

namespace Tovak::BingoClient {

void BingoService::OnInventoryChanged() {
    if (nextBooster_) {
        return;
    }
    services_.BingoApi->GetNextBooster()
        .Subscribe(
            [this](const std::shared_ptr<Api::GetNextBoosterResponse>& reply) {
                nextBooster_ = reply->has_next_booster()
                                   ? std::make_unique<Api::Booster>(reply->next_booster())
                                   : nullptr;
                nextBoosterUpdated_.Raise();
            },
            [](std::exception_ptr error) { Framework::Log::Error("GetNextBooster failed", error); }, [] {})
        .AddTo(*DisposeWithService);
}

}  // namespace Tovak::BingoClient
