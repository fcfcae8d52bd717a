#pragma once

namespace Tovak::Backend {

class LocalBackend;

// Adds every area of the back end, in order.
void AddBackendAreas(LocalBackend& backend);

}  // namespace Tovak::Backend
