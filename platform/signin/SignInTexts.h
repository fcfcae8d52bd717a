#pragma once

#include <string>
#include <string_view>

namespace Tovak::SignIn {

// The error of every call of a provider that this platform does not have: "<Provider> sign-in is not
// available on this platform".
std::string NotAvailableText(std::string_view provider);
// Says that text once per process, as a plain console line: nothing failed, the platform lacks the provider.
void SayNotAvailable(std::string_view provider);

}  // namespace Tovak::SignIn
