/*
 * Builds one text for both the callbacks' errors and the console line, so that the two match.
 */
#include "platform/signin/SignInTexts.h"

#include "platform/core/Console.h"

namespace Tovak::SignIn {

std::string NotAvailableText(std::string_view provider) {
    return std::string(provider) + " sign-in is not available on this platform";
}

void SayNotAvailable(std::string_view provider) {
    Core::Console::LogOnce(NotAvailableText(provider));
}

}  // namespace Tovak::SignIn
