#pragma once

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Application {

// The one place where the shell binds the null objects of the features the program did not hand in. Each
// runs after the shell's own services and the features' installers of its scope, and binds an interface's
// null object only where nothing is bound to it yet.

// App-wide: the store's purchases, the web shop and, in the mock branch, the frame catalogue.
void BindAbsentApplicationFeatures(Di::Container& container);
// Session-wide (the overlay scene's context): everything the features above the shell answer for.
void BindAbsentSessionFeatures(Di::Container& container);

}  // namespace Tovak::Application
