#pragma once

namespace Tovak::Core::Testing {

// Forgets the lines Console::LogOnce wrote, which are written once per process: for a test that runs a
// program as a new process would, in this one.
void ForgetLoggedOnce();

}  // namespace Tovak::Core::Testing
