/*
 * Joins the prefix and the redacted text; the message must not be null.
 */
#include "net/NotificationLogLine.h"

#include "net/MessageRedaction.h"

namespace Tovak::Net {

std::string LogText(const NotificationLogLine& line) {
    return std::string(line.prefix) + RedactedLogText(*line.message);
}

}  // namespace Tovak::Net
