#pragma once

namespace Tovak::Core {

// Forgets the lines Console::LogOnce wrote, which are written once per process: for a test that runs a
// program as a new process would, in this one. Outside a Testing namespace: the shipped console holds it.
void ForgetLoggedOnce();

}  // namespace Tovak::Core
