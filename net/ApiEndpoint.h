#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "framework/contracts/IHttpApiRequestService.h"

namespace Tovak::Net {

// How an endpoint method reaches the HTTP layer.
enum class EndpointKind {
    // The token is read and the address composed when the method is called: no wait for a running log-in,
    // no log-in again, no "Authorization" when logged out.
    Direct,
    // Through the session's token check, which waits for a running log-in and reads the token when it sends;
    // logged out, a call without a body completes empty and one with a body fails with LoggedOutException.
    Guarded,
};

// The data-made segments of a path, each with its argument's name.
using PathSegments = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// One row of the endpoint catalogue.
struct ApiEndpoint {
    Framework::HttpApiMethod method;
    // The path; each "{}" is a segment filled from data when the call is made.
    std::string_view path;
    EndpointKind kind;
    int timeoutSeconds = 10;
    // Off for requests that spend: a failure after the request may have reached the server is not sent
    // again (failures to connect still are).
    bool retryAfterDelivery = true;

    // The path with each "{}" replaced, in order, by the percent-encoded text of the next argument (its name
    // and value). Throws std::invalid_argument naming the argument when a value is empty.
    std::string Path(PathSegments segments = {}) const;
};

}  // namespace Tovak::Net
