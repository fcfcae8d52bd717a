// A subscription whose handle is dropped runs on unnoticed; the handle is nodiscard, so dropping it does not
// compile. Built with VANDREL_PROBE_CONTROL, the same code keeps the handle on an owner and compiles.
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Subject.h"

namespace Tovak::Rx {

void Probe(CompositeDisposable& owner) {
    Subject<int> scores;
#ifdef VANDREL_PROBE_CONTROL
    scores.Subscribe([](int) {}).AddTo(owner);
#else
    (void)owner;
    scores.Subscribe([](int) {});
#endif
}

}  // namespace Tovak::Rx
