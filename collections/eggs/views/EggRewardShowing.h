#pragma once

#include <memory>

namespace Tovak::Application {
class ICollectionsPopUps;
class IRewardViewModel;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

// After an egg was opened: reads the pending rewards again, shows the egg's reward and then, when popUps is
// given, the album again, on the page of the caught animal's rarity. It holds only the services, so it runs on after the view that asked has gone; a
// failure is logged.
void ShowEggRewardThenAlbum(const std::shared_ptr<IRewardViewModel>& rewards,
                            const std::shared_ptr<ICollectionsPopUps>& popUps);

}  // namespace Tovak::Application::Views
