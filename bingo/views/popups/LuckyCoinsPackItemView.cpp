/*
 * Plays the pack's clip and turns its length into a one-shot signal that the collect is over.
 */
#include "bingo/views/popups/LuckyCoinsPackItemView.h"

#include <cstdint>

#include "platform/core/TimeSpan.h"

namespace Tovak::BingoClient {

Rx::Observable<Rx::Unit> LuckyCoinsPackItemView::Collect() {
    float length = 0;
    if (_collectAnimation && _collectAnimation->Clip()) {
        length = _collectAnimation->Clip()->Length();
        // Stopping first makes a clip that is still running start over.
        _collectAnimation->Stop();
        _collectAnimation->Play();
    }
    // Covers a missing animation, a missing clip and an empty clip.
    if (length <= 0) {
        return Rx::Observable<>::ReturnUnit();
    }
    return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(length))
        .DelayFrame(1)
        .Select([](std::int64_t) { return Rx::Unit{}; })
        .Take(1);
}

}  // namespace Tovak::BingoClient
