#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/testing/LoopbackHttpsServer.h"

namespace Tovak::Backend {

// A request to a route, with what the route's "{}" segments matched, in order.
struct BackendRequest {
    const Net::Testing::RecordedRequest& recorded;
    std::vector<std::string> segments;
};

// The bearer token of the request's authorization; empty without one.
std::string BearerOf(const BackendRequest& request);

// The back end's REST routes: a path ("/inventory/v2") or a pattern whose "{}" segments match any one
// segment ("/rounds/{}/bingo-call"). An exact path wins over a pattern; patterns are tried in the order
// they were added. The query is not part of the path. A route one area answers may be completed by others:
// each completer sees the answer in turn, in the order added, and may change it.
class BackendRoutes {
public:
    using Handler = std::function<Net::Testing::ScriptStep(const BackendRequest&)>;
    using Completer = std::function<void(const BackendRequest&, Net::Testing::ScriptStep&)>;

    // Throws std::invalid_argument for a route already taken.
    void Answer(const std::string& route, Handler handler);
    // Completes the answers of the route (the route as it is answered, "/games/"), whichever area answers it.
    void Complete(const std::string& route, Completer completer);
    // The step of the route the request's path matches; none for a path no route knows.
    std::optional<Net::Testing::ScriptStep> Dispatch(const Net::Testing::RecordedRequest& request) const;
    // Whether the path ("/games/room-1/join") has a route.
    bool Knows(const std::string& path) const;

private:
    struct Route {
        std::string route;
        std::vector<std::string> segments;
        Handler handler;
    };
    const Route* Find(const std::string& path, std::vector<std::string>* matched) const;

    std::vector<Route> routes_;
    std::vector<std::pair<std::string, Completer>> completers_;
};

// The request target without its query.
std::string PathOf(const std::string& target);

}  // namespace Tovak::Backend
