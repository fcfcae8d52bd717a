/*
 * Maps each HTTP verb to static text that callers need not copy.
 */
#include "framework/contracts/IHttpApiRequestService.h"

namespace Tovak::Framework {

std::string_view ToString(HttpApiMethod method) {
    switch (method) {
        case HttpApiMethod::GET:
            return "GET";
        case HttpApiMethod::POST:
            return "POST";
    }
    // Reached only by a value outside the enumerators; gives an empty view.
    return {};
}

}  // namespace Tovak::Framework
