#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class Egg;
class EggFeatureConfig;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The eggs and their incubator: the client's mirror of the server's eggs. The server owns the eggs, their
// times and their prices; the mirror starts the actions and says when the egg in progress is ready. Main
// thread only; the streams are cold (nothing is sent before a subscription).
class IEggsViewModel {
public:
    // The eggs of one answer, in the server's order. The service changes these very objects (a started egg
    // gets its end time, an opened one leaves the list), so a holder sees the change; a re-read makes a new
    // list and leaves the old one to those who still hold it.
    using EggList = std::vector<std::shared_ptr<Api::Egg>>;

    virtual ~IEggsViewModel() = default;

    // Raised with the egg in progress after each re-read of the lists and after a start.
    virtual Core::Event<const Api::Egg&>& OnEggOpeningStarted() = 0;
    // The egg in progress has become ready.
    virtual Core::Event<>& OnEggReadyToOpen() = 0;
    // Raised with the egg's id when it was opened (when ready or at once).
    virtual Core::Event<const std::string&>& OnEggOpened() = 0;
    // A new allocated list was stored (raised before the unallocated list is replaced).
    virtual Core::Event<>& OnEggsUpdated() = 0;
    // True when the egg in progress has reached its incubation end.
    virtual bool HasEggToOpen() const = 0;
    // True when an egg incubates or waits to be opened.
    virtual bool HasAnyEggInProgress() const = 0;
    // Whether the incubator's introduction was already shown on this device; reading it marks it shown.
    virtual bool IsIncubatorTutorialSeen() = 0;
    // Whether the top bar's egg badge may show; true until a lobby icon takes its place.
    virtual Rx::ReadOnlyReactiveProperty<bool> TopHudIconVisible() = 0;
    // The eggs in the incubator, in slot order; none before the first list arrived.
    virtual std::shared_ptr<const EggList> Eggs() const = 0;
    // The last configuration; none before the first arrived.
    virtual std::shared_ptr<const Api::EggFeatureConfig> Config() const = 0;

    // Fetches the player's eggs and applies them.
    virtual Rx::Observable<Rx::Unit> UpdateStatus() = 0;
    // The pop-ups of the eggs received meanwhile, one after the other; finishes when the last has closed.
    virtual Rx::Observable<Rx::Unit> ShowPendingEggs() = 0;
    // Opens an egg at once for bingo credits; yields the egg, or none when nothing was opened.
    virtual Rx::Observable<std::shared_ptr<const Api::Egg>> InstantOpenEgg(const std::string& eggId) = 0;
    // Starts an allocated egg; yields the egg, or none when another egg is in progress.
    virtual Rx::Observable<std::shared_ptr<const Api::Egg>> StartIncubating(const std::string& eggId) = 0;
    // Opens a ready egg.
    virtual Rx::Observable<Rx::Unit> OpenEgg(const std::string& eggId) = 0;
    // Gives up an unallocated egg.
    virtual Rx::Observable<Rx::Unit> DismissEgg(const std::string& eggId) = 0;
    // What opening the egg at once costs now, in bingo credits; only shown, the server charges.
    virtual int GetSpeedUpPrice(const Api::Egg& egg) const = 0;
    // Sets TopHudIconVisible and tells its subscribers, even when the value does not change.
    virtual void ShowTopHudIcon(bool visible) = 0;
};

}  // namespace Tovak::Application
