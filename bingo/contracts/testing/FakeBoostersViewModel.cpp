/*
 * Records booster queries and animations, then answers as the test configured. Only the animation
 * can be made to fail, and its line is written first in either case.
 */
#include "bingo/contracts/testing/FakeBoostersViewModel.h"

#include <fmt/format.h>

#include <stdexcept>

#include "protocol/common/Booster.pb.h"
#include "protocol/common/LuckyRocketCallResult.pb.h"

namespace Tovak::BingoClient {

// Placed after the Booster.pb.h include, since destroying nextBooster needs the complete type.
FakeBoostersViewModel::FakeBoostersViewModel() = default;
FakeBoostersViewModel::~FakeBoostersViewModel() = default;

bool FakeBoostersViewModel::IsBoosterApplicable(Api::ItemId item, int cardIndex) {
    calls->push_back(fmt::format("IsBoosterApplicable({}, {})", static_cast<int>(item), cardIndex));
    return isBoosterApplicable;
}

Rx::Observable<Rx::Unit> FakeBoostersViewModel::AnimateItemOnCell(int cardIndex, int cellIndex,
                                                                  Api::ItemId item) {
    calls->push_back(
        fmt::format("AnimateItemOnCell({}, {}, {})", cardIndex, cellIndex, static_cast<int>(item)));
    if (animateItemOnCellFails) {
        // The error travels inside the observable to its subscriber; the call itself returns
        // normally, so a try block around it alone catches nothing.
        return Rx::Observable<>::Throw(
            std::make_exception_ptr(std::runtime_error("The cell could not be shown")));
    }
    return Rx::Observable<>::ReturnUnit();
}

}  // namespace Tovak::BingoClient
