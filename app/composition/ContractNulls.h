#pragma once

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Application {

// The null objects of the contracts libraries the shell and the features stand on, each library binding its
// own (Bind...Nulls beside its contracts). Each runs after the shell's own services and the features'
// installers of its scope, and binds a null object only where nothing is bound to its interface yet: what a
// feature the program hands in binds stays. The game hands in every feature, so none of its contracts stays
// on a null object (vandrel_play.CompositionCheckTest); the nulls are there for the compositions that leave
// a feature out: the test scenes, the hosts' application and the tests that compose a few features. A new
// contracts library adds its line here.

// App-wide: the store's purchases and the web shop, which only the economy binds; and the frame catalogue,
// which only the production branch binds.
void BindContractNullsOfApplication(Di::Container& container);
// Session-wide (the overlay scene's context): everything the features above the shell answer for. Host
// mode's and the hosts' contracts are not among them: no session resolves them, and host mode's scenes and
// the hosts' scene bind their own.
void BindContractNullsOfSession(Di::Container& container);

}  // namespace Tovak::Application
