#pragma once

#include "platform/rx/Subject.h"

namespace Tovak::Rx::Detail {

// The reset and count streams that the reactive collection and dictionary share.
struct CountAndReset {
    Subject<Unit> reset;
    Subject<int> count;

    void Cleared(bool hadItems) const {
        reset.OnNext(Unit{});
        if (hadItems) {
            count.OnNext(0);
        }
    }
    void Complete() const {
        reset.OnCompleted();
        count.OnCompleted();
    }
};

}  // namespace Tovak::Rx::Detail
