#pragma once

namespace Tovak::Engine {

// The kind of platform the app runs on, for the few rules that differ by store: the desktop (and anything
// that is not a phone or a set-top box of those stores) is Other.
enum class PlatformKind { Android, IOS, TvOS, Other };

}  // namespace Tovak::Engine
