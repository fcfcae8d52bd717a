/*
 * Answers a start of incubation or an instant open at once: the call is recorded first, so a
 * failing one is listed too, then the egg found, or null, is yielded.
 */
#include "collections/contracts/testing/FakeEggsViewModel.h"

#include <stdexcept>

#include "protocol/api/Egg.pb.h"
#include "protocol/api/EggFeatureConfig.pb.h"

namespace Tovak::Application {

Rx::Observable<std::shared_ptr<const Api::Egg>> FakeEggsViewModel::Found(std::string call,
                                                                         const std::string& eggId) {
    calls->push_back(std::move(call));
    if (failing) {
        return Rx::Observable<>::Throw<std::shared_ptr<const Api::Egg>>(std::runtime_error("offline"));
    }
    std::shared_ptr<const Api::Egg> found;
    if (find) {
        // A find that is set decides alone: when it gives null, eggs is not searched.
        found = find(eggId);
    } else if (eggs) {
        for (const std::shared_ptr<Api::Egg>& egg : *eggs) {
            if (egg->egg_id() == eggId) {
                found = egg;
            }
        }
    }
    return Rx::Observable<>::Return(found);
}

}  // namespace Tovak::Application
