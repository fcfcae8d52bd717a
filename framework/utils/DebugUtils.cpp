/*
 * Returns or logs the caller's name, which the default argument builds at the call.
 */
#include "framework/utils/DebugUtils.h"

#include "framework/logging/Log.h"

namespace Tovak::Framework {

std::string DebugUtils::GetCallingMethod(Core::CallerName caller) {
    return caller.Text();
}

void DebugUtils::WhoCalledMe(Core::CallerName caller) {
    Framework::Log::Info(caller.Text());
}

}  // namespace Tovak::Framework
