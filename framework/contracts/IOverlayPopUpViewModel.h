#pragma once

#include "platform/rx/Observable.h"

namespace Tovak::Framework {

// The session-wide feature pop-ups.
class IOverlayPopUpViewModel {
public:
    virtual ~IOverlayPopUpViewModel() = default;
    virtual bool IsAnyPopupOpened() const = 0;
    // Yields at once when no overlay pop-up is open, else when the last open one has closed.
    virtual Rx::Observable<Rx::Unit> WaitForAllPopUps() = 0;
    // The account-link pop-ups; each yields once the player has closed it.
    virtual Rx::Observable<Rx::Unit> ShowConnectedToFacebookPopUp() = 0;
    virtual Rx::Observable<Rx::Unit> ShowConnectedToGooglePopUp() = 0;
    virtual Rx::Observable<Rx::Unit> ShowDisconnectedFromFacebookPopUp() = 0;
    virtual Rx::Observable<Rx::Unit> ShowDisconnectedFromGooglePopUp() = 0;
};

}  // namespace Tovak::Framework
