/*
 * Maps a request's path to the one handler that answers it, then lets other areas amend the
 * answer. Answer and Complete fill two lists; Dispatch strips the query, has Find pick a route and
 * capture its open segments, runs the handler and passes its step through the matching completers.
 * Routes and completers are tied only by the route's text.
 */
#include "backend/BackendRoutes.h"

#include <stdexcept>
#include <string_view>

namespace Tovak::Backend {

// The prefix must match exactly, case and space included; another scheme gives an empty string,
// just as a missing header does.
std::string BearerOf(const BackendRequest& request) {
    constexpr std::string_view prefix = "Bearer ";
    const std::string authorization = request.recorded.Header("authorization").value_or("");
    return authorization.starts_with(prefix) ? authorization.substr(prefix.size()) : std::string();
}

namespace {

constexpr const char* kAnySegment = "{}";

// "/rounds/r-1/bingo-call" as "rounds", "r-1", "bingo-call"; a trailing "/" is a last empty segment, so
// "/games/" and "/games" differ.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> segments;
    // Skipping the leading "/" avoids an empty first segment. An empty path still gives one empty
    // segment.
    std::size_t start = path.empty() || path[0] != '/' ? 0 : 1;
    while (true) {
        const std::size_t slash = path.find('/', start);
        segments.push_back(
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) {
            return segments;
        }
        start = slash + 1;
    }
}

}  // namespace

std::string PathOf(const std::string& target) {
    return target.substr(0, target.find('?'));
}

// Compares the text only, so two different patterns that match the same path are both accepted,
// and the earlier one wins in Find.
void BackendRoutes::Answer(const std::string& route, Handler handler) {
    for (const Route& taken : routes_) {
        if (taken.route == route) {
            throw std::invalid_argument("The route " + route + " is answered twice");
        }
    }
    routes_.push_back(Route{route, Split(route), std::move(handler)});
}

// The route is not looked up here, so a completer may be added before the route it completes.
void BackendRoutes::Complete(const std::string& route, Completer completer) {
    completers_.emplace_back(route, std::move(completer));
}

const BackendRoutes::Route* BackendRoutes::Find(const std::string& path,
                                                std::vector<std::string>* matched) const {
    // Exact texts are tried over the whole list first, so a pattern added earlier cannot take the
    // path. This way out leaves matched untouched, so the handler sees no segments.
    for (const Route& route : routes_) {
        if (route.route == path) {
            return &route;
        }
    }
    const std::vector<std::string> segments = Split(path);
    for (const Route& route : routes_) {
        if (route.segments.size() != segments.size()) {
            continue;
        }
        // Made afresh for each route, so captures from a pattern that failed halfway do not leak
        // into the next.
        std::vector<std::string> captured;
        bool matches = true;
        for (std::size_t i = 0; i < segments.size() && matches; ++i) {
            if (route.segments[i] == kAnySegment) {
                // An empty segment does not fill a "{}": "/rounds//bingo-call" does not match
                // "/rounds/{}/bingo-call".
                matches = !segments[i].empty();
                captured.push_back(segments[i]);
            } else {
                matches = route.segments[i] == segments[i];
            }
        }
        if (matches) {
            if (matched != nullptr) {
                *matched = std::move(captured);
            }
            return &route;
        }
    }
    return nullptr;
}

std::optional<Net::Testing::ScriptStep> BackendRoutes::Dispatch(
    const Net::Testing::RecordedRequest& request) const {
    std::vector<std::string> segments;
    const Route* route = Find(PathOf(request.target), &segments);
    if (route == nullptr) {
        return std::nullopt;
    }
    const BackendRequest asked{request, std::move(segments)};
    Net::Testing::ScriptStep step = route->handler(asked);
    for (const auto& [completed, completer] : completers_) {
        // Compares with the route as registered, not with the path asked for: a completer of
        // "/rounds/{}/bingo-call" runs for "/rounds/r-1/bingo-call".
        if (completed == route->route) {
            completer(asked, step);
        }
    }
    return step;
}

bool BackendRoutes::Knows(const std::string& path) const {
    return Find(path, nullptr) != nullptr;
}

}  // namespace Tovak::Backend
