#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/contracts/IOverlayPopUpViewModel.h"

namespace Tovak::Framework {

// What the features' recording pop-up fakes share, so that a test sees the pop-ups of every owner in one
// order: each pop-up asked for by name (the member without "Show" and its "PopUp" ending); each stream yields
// at once unless set otherwise below.
struct FakePopUpRecord {
    using CollectAction = IOverlayPopUpViewModel::CollectAction;
    using Stream = IOverlayPopUpViewModel::Stream;

    // The pop-ups asked for, by name, in order; for those that collect, whether a collect action came.
    std::vector<std::string> shown;
    std::vector<std::pair<std::string, bool>> collects;
    std::vector<CollectAction> collectActions;
    // When set, a reward pop-up's stream is its collect action, as a player pressing collect: it yields
    // when the collection has.
    bool pressCollect = false;
    // When set, a reward pop-up stays open until the test ends this stream, as one the player has not
    // closed yet (its collect action is in collectActions).
    std::optional<Stream> holdOpen;

    Stream Collected(std::string name, CollectAction collect) {
        collects.emplace_back(name, static_cast<bool>(collect));
        collectActions.push_back(collect);
        Stream shownNow = Shown(std::move(name));
        if (holdOpen) {
            return *holdOpen;
        }
        return pressCollect && collect ? collect() : shownNow;
    }
    Stream Shown(std::string name) {
        shown.push_back(std::move(name));
        return Rx::Observable<>::ReturnUnit();
    }
};

// The base of a recording pop-up fake: its record, which a test may share between the fakes of several
// owners.
class FakePopUps {
public:
    using Action = IOverlayPopUpViewModel::Action;
    using CollectAction = IOverlayPopUpViewModel::CollectAction;
    using Stream = IOverlayPopUpViewModel::Stream;

    std::shared_ptr<FakePopUpRecord> record = std::make_shared<FakePopUpRecord>();

protected:
    Stream Collected(std::string name, CollectAction collect) {
        return record->Collected(std::move(name), std::move(collect));
    }
    Stream Shown(std::string name) { return record->Shown(std::move(name)); }
};

}  // namespace Tovak::Framework
