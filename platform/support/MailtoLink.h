#pragma once

#include <string>
#include <string_view>

namespace Tovak::Support {

// A mailto URL (RFC 6068) with a subject and a body: "mailto:<address>?subject=...&body=...". The address
// keeps only the characters an address may carry unencoded; the subject and the body keep only unreserved
// characters, so "&", "#", "=", "%", spaces and line breaks (sent as CR LF, "%0D%0A") are percent-encoded as
// UTF-8 bytes.
std::string MailtoLink(std::string_view address, std::string_view subject, std::string_view body);

}  // namespace Tovak::Support
