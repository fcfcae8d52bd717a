#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/logging/Log.h"
#include "platform/core/ExceptionText.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {

// A moments list's request behind the loader: the first page switches the loading screen itself, later ones
// the delayed waiting activity. The loader hides once however the request ends (a reply, a failure or the
// disposal of what this returns); a failure logs its message.
template <class T>
Rx::Disposable FetchBehindLoader(std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> loader,
                                 bool firstPage, Rx::Observable<T> request,
                                 std::function<void(const T&)> onReply) {
    auto setLoader = [loader = std::move(loader), firstPage](bool active) {
        if (loader == nullptr) {
            return;
        }
        if (firstPage) {
            loader->SetLoadingScreenActive(active);
        } else {
            loader->SetWaitingActivityActive(active);
        }
    };
    setLoader(true);
    auto hidden = std::make_shared<bool>(false);
    auto hideLoader = [setLoader, hidden] {
        if (!*hidden) {
            *hidden = true;
            setLoader(false);
        }
    };
    Rx::Disposable running =
        std::move(request).Subscribe([onReply = std::move(onReply)](const T& reply) { onReply(reply); },
                                     [hideLoader](std::exception_ptr error) {
                                         Framework::Log::Error(Core::ExceptionMessage(error));
                                         hideLoader();
                                     },
                                     hideLoader);
    return Rx::Disposable::Create([running, hideLoader]() mutable {
        running.Dispose();
        hideLoader();
    });
}

}  // namespace Tovak::Application::Views
