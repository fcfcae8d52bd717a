#include "net/ApiEndpoint.h"

#include <stdexcept>

#include "net/PathSegment.h"

namespace Tovak::Net {

std::string ApiEndpoint::Path(PathSegments segments) const {
    constexpr std::string_view Placeholder = "{}";
    std::string composed;
    std::size_t from = 0;
    auto next = segments.begin();
    for (std::size_t at = path.find(Placeholder); at != std::string_view::npos;
         at = path.find(Placeholder, from)) {
        if (next == segments.end()) {
            throw std::logic_error("Too few segments for the API path " + std::string(path));
        }
        if (next->second.empty()) {
            throw std::invalid_argument(std::string(next->first) + " cannot be empty in the API path " +
                                        std::string(path));
        }
        composed.append(path.substr(from, at - from));
        composed.append(PathSegment(next->second));
        from = at + Placeholder.size();
        ++next;
    }
    if (next != segments.end()) {
        throw std::logic_error("Too many segments for the API path " + std::string(path));
    }
    composed.append(path.substr(from));
    return composed;
}

}  // namespace Tovak::Net
