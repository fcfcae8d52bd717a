#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Tovak::Api {
class LiveShowGameWinnersNotification;
class RewardWinner;
}  // namespace Tovak::Api

namespace Tovak::Di {
class Instantiator;
}  // namespace Tovak::Di

namespace Tovak::Engine {
class SceneTemplate;
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class WinnerItemView;

// The winners of a show game in two rows, in order: the first three in the first row, each later one in the
// first row while it holds fewer than the second, else in the second.
struct WinnerRows {
    std::vector<const Api::RewardWinner*> first;
    std::vector<const Api::RewardWinner*> second;

    static WinnerRows Split(const Api::LiveShowGameWinnersNotification& notification);
};

// Makes an entry from the template for each winner of the rows, the first row's first, under the rows
// (each shown only when it has entries), and calls `added` with each entry and its winner.
void AddWinnerRows(const WinnerRows& rows, Di::Instantiator& instantiator, Engine::SceneTemplate& entry,
                   Engine::Transform* firstRow, Engine::Transform* secondRow,
                   const std::function<void(WinnerItemView&, const Api::RewardWinner&)>& added);

}  // namespace Tovak::Application::Views
