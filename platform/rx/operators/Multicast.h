/*
 * Lets several subscribers share a source: Publish wraps it in a ConnectableObservable, and Share
 * applies RefCount to that.
 */
#pragma once

// Publish, RefCount and Share.

#include "platform/rx/ConnectableObservable.h"
#include "platform/rx/Observable.h"

namespace Tovak::Rx {

template <typename T>
ConnectableObservable<T> Observable<T>::Publish() const {
    return ConnectableObservable<T>(*this);
}

template <typename T>
Observable<T> Observable<T>::Share() const {
    // Each call makes a new ConnectableObservable, so subscribers share only through the same
    // returned stream.
    return Publish().RefCount();
}

}  // namespace Tovak::Rx
