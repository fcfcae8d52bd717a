#include "framework/utils/DebugUtils.h"

#include "platform/core/Console.h"

namespace Tovak::Framework {

std::string DebugUtils::GetCallingMethod(Core::CallerName caller) {
    return caller.Text();
}

void DebugUtils::WhoCalledMe(Core::CallerName caller) {
    Core::Console::Log(caller.Text());
}

}  // namespace Tovak::Framework
