#pragma once

namespace Tovak::Engine {

// Single: the scene replaces every loaded scene (the objects that survive loads stay). Additive: it joins
// them.
enum class LoadSceneMode { Single, Additive };

}  // namespace Tovak::Engine
