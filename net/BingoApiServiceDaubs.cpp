#include <utility>

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/logging/Log.h"
#include "net/BingoApiService.h"
#include "protocol/api/DaubWebsocketNotification.pb.h"

// The bingo API's daub queue: daubs wait until a flush while joined and open, go out in one "daub" frame per
// flush, and come back to the head of the queue when their frame is not written.
namespace Tovak::Net {

namespace {

using Framework::Log;

}  // namespace

bool BingoApiService::DaubCell(const Api::DaubCellRequest& request,
                               std::optional<Framework::AnalyticsData> analytics, bool forceSend) {
    Log::Debug("#collection card.Daub='" + std::to_string(request.cell_index()) + "', card.CardId='" +
               request.card_id() + "', force=" + (forceSend ? "True" : "False"));
    // A card and cell already on its way is not queued again (the round engine re-sends its saved daubs
    // after a rejoin).
    cachedDaubs_.Add(
        DaubCellCacheData{std::make_shared<const Api::DaubCellRequest>(request), std::move(analytics)});
    if (forceSend) {
        FlushDaubs();
    }
    return true;
}

void BingoApiService::StartDaubTimerIfNeeded() {
    if (cachedDaubsTimerRunning_) {
        return;
    }
    cachedDaubsTimerRunning_ = true;
    Rx::Observable<>::Interval(daubFlushPeriod_)
        .Subscribe([this](std::int64_t) { FlushDaubs(); })
        .AddTo(*DisposeWithService);
}

void BingoApiService::FlushDaubs() {
    // Not joined or not open: the daubs wait for a flush after the next join.
    if (cachedDaubs_.Empty() || !IsGameJoined() || !IsOpen()) {
        return;
    }
    std::vector<DaubCellCacheData> batch = cachedDaubs_.TakeBatch();
    Api::DaubWebsocketNotification frame;
    frame.set_add_xp(true);
    for (const DaubCellCacheData& daub : batch) {
        *frame.add_daubs() = *daub.Request;
    }
    Send("daub", frame, [this, alive = daubsAlive_.Token(), batch = std::move(batch)](bool written) mutable {
        if (!alive) {
            return;
        }
        if (!written) {
            cachedDaubs_.NotWritten(std::move(batch));
            return;
        }
        cachedDaubs_.Written(batch);
        for (const DaubCellCacheData& daub : batch) {
            if (daub.Analytics) {
                Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::number_daubed, daub.Analytics);
            }
        }
        if (bingo_.trackPlayerEvent) {
            bingo_.trackPlayerEvent(Api::PlayerEvent::cell_daub);
        }
    });
}

void BingoApiService::GiveUpDaubs() {
    std::vector<DaubCellCacheData> lost = cachedDaubs_.TakeAll();
    if (lost.empty()) {
        return;
    }
    Log::Error(DescribeDaubs(lost));
    daubsNotSent_.Raise(lost);
}

}  // namespace Tovak::Net
