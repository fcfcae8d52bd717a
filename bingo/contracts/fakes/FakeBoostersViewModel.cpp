/*
 * Logs the booster calls that take arguments, then answers from a field or with an observable that
 * completes at once.
 */
#include "bingo/contracts/fakes/FakeBoostersViewModel.h"

#include <fmt/format.h>

#include "protocol/common.pb.h"

namespace Tovak::BingoClient {

FakeBoostersViewModel::FakeBoostersViewModel() = default;
FakeBoostersViewModel::~FakeBoostersViewModel() = default;

bool FakeBoostersViewModel::IsBoosterApplicable(Api::ItemId item, int cardIndex) {
    // The cast writes the item as its number, so item 9 on card 0 gives "IsBoosterApplicable(9,
    // 0)".
    calls->push_back(fmt::format("IsBoosterApplicable({}, {})", static_cast<int>(item), cardIndex));
    return isBoosterApplicable;
}

Rx::Observable<Rx::Unit> FakeBoostersViewModel::AnimateItemOnCell(int cardIndex, int cellIndex,
                                                                  Api::ItemId item) {
    calls->push_back(
        fmt::format("AnimateItemOnCell({}, {}, {})", cardIndex, cellIndex, static_cast<int>(item)));
    return Rx::Observable<>::ReturnUnit();
}

}  // namespace Tovak::BingoClient
