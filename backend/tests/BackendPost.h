#pragma once

#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "backend/LocalBackend.h"
#include "net/HttpTransport.h"
#include "platform/core/TestDriver.h"

namespace Tovak::Backend::Testing {

// A request to the back end as the client's transport sends it, with the session's token and a protobuf body,
// pumped until its outcome arrives.
inline Net::HttpTransferOutcome SendTo(Core::TestDriver& driver, Net::HttpTransport& transport,
                                       const LocalBackend& backend, const std::string& method,
                                       const std::string& path, const std::optional<std::string>& body) {
    Net::HttpTransferRequest request;
    request.url = backend.Environment().ApiEndpointUri + path;
    request.method = method;
    request.headers = {"Content-Type: application/protobuf",
                       "Authorization: Bearer " + backend.SessionToken()};
    request.body = body;
    std::optional<Net::HttpTransferOutcome> outcome;
    transport.Start(request, [&](Net::HttpTransferOutcome done) { outcome = std::move(done); });
    EXPECT_TRUE(driver.PumpIoUntil([&] { return outcome.has_value(); }));
    return outcome.value_or(Net::HttpTransferOutcome{});
}

inline Net::HttpTransferOutcome PostTo(Core::TestDriver& driver, Net::HttpTransport& transport,
                                       const LocalBackend& backend, const std::string& path,
                                       const std::optional<std::string>& body) {
    return SendTo(driver, transport, backend, "POST", path, body);
}

// The server error's `code` of a refused request's JSON body; -1 without one.
inline int ErrorCodeOf(const Net::HttpTransferOutcome& outcome) {
    const std::size_t at = outcome.body.find("\"code\":");
    return at == std::string::npos ? -1 : std::stoi(outcome.body.substr(at + 7));
}

inline Net::HttpTransferOutcome GetFrom(Core::TestDriver& driver, Net::HttpTransport& transport,
                                        const LocalBackend& backend, const std::string& path) {
    return SendTo(driver, transport, backend, "GET", path, std::nullopt);
}

}  // namespace Tovak::Backend::Testing
