/*
 * Records Show when its body runs and completes without awaiting anything.
 */
#include "bingo/contracts/fakes/FakeLuckyDaubService.h"

namespace Tovak::Framework {

Tasks::Task<> FakeLuckyDaubService::Show() {
    calls->emplace_back("Show");
    co_return;
}

}  // namespace Tovak::Framework
