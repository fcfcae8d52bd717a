#include "platform/signin/SignInTexts.h"

namespace Tovak::SignIn {

std::string NotAvailableText(std::string_view provider) {
    return std::string(provider) + " sign-in is not available on this platform";
}

}  // namespace Tovak::SignIn
