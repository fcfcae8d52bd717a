#pragma once

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Application {

// The social null objects for the session, each bound only where nothing is bound to its interface yet: the
// inbox, friend invitations, referral codes and player messages; and the social pop-ups' opener
// (SocialPopUpService), which opens whatever view its addresses hold.
void BindSocialNulls(Di::Container& container);

}  // namespace Tovak::Application
