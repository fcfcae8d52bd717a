#pragma once

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Application {

// Onboarding's null objects for the session, each bound only where nothing is bound to its interface yet:
// the tutorial, the post-tutorial flow, the waiting flows, the e-mail collection, the features' unlocking
// and onboarding's pop-ups.
void BindOnboardingNulls(Di::Container& container);

}  // namespace Tovak::Application
