#pragma once

#include <string>
#include <vector>

#include "framework/contracts/GenericErrorPopupId.h"
#include "platform/rx/Observable.h"

namespace Tovak::Framework {

// The app-wide generic pop-ups. Each call returns a stream that shows the pop-up and finishes once the
// player has closed it.
class IGenericPopUpViewModel {
public:
    virtual ~IGenericPopUpViewModel() = default;

    // The canned error of the id, its text filled with the values; for the ids that report analytics the
    // first value names the place of the failure.
    virtual Rx::Observable<Rx::Unit> ShowErrorPopUp(GenericErrorPopupId id,
                                                    std::vector<std::string> values) = 0;
};

}  // namespace Tovak::Framework
