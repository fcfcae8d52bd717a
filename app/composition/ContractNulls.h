#pragma once

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Application {

// The null objects of every contracts library the shell and the features stand on, each library binding its
// own (Bind...Nulls beside its contracts). Each runs after the shell's own services and the features'
// installers of its scope, and binds a null object only where nothing is bound to its interface yet: what a
// feature the program hands in binds stays, and a feature it leaves out leaves its contracts on their null
// objects. A new contracts library adds its line here.

// App-wide: the store's purchases and the web shop; and the frame catalogue, which only the production
// branch binds.
void BindContractNullsOfApplication(Di::Container& container);
// Session-wide (the overlay scene's context): everything the features above the shell answer for.
void BindContractNullsOfSession(Di::Container& container);

}  // namespace Tovak::Application
