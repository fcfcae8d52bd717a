/*
 * Maps each log-in method to a string literal, so the returned view never dangles; a value outside
 * the enumeration gives an empty text.
 */
#include "net/LogInMethod.h"

namespace Tovak::Net {

std::string_view LogInTypeName(LogInMethod method) {
    switch (method) {
        case LogInMethod::Device:
            return "guest";
        case LogInMethod::Facebook:
            return "facebook";
        case LogInMethod::Apple:
            return "apple";
        case LogInMethod::Google:
            return "google";
        case LogInMethod::GooglePlayGames:
            return "google_play_games";
    }
    return "";
}

}  // namespace Tovak::Net
