/*
 * Deals a game's winners into two rows of pointers, then builds an entry on screen for each of
 * them. Split copies no winner: its pointers lead into the notification, which must outlive the
 * rows and their use in AddWinnerRows.
 */
#include "room/views/showgames/WinnerRows.h"

#include "platform/di/Instantiator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "protocol/api/LiveShowGameWinnersNotification.pb.h"
#include "room/views/showgames/WinnerItemView.h"

namespace Tovak::Application::Views {
namespace {

constexpr std::size_t FirstRowStart = 3;

void AddRow(const std::vector<const Api::RewardWinner*>& row, Di::Instantiator& instantiator,
            Engine::SceneTemplate& entry, Engine::Transform* parent,
            const std::function<void(WinnerItemView&, const Api::RewardWinner&)>& added) {
    // Without a parent the row's winners are passed over, with no call of `added` for them.
    if (parent == nullptr) {
        return;
    }
    parent->Object().SetActive(!row.empty());
    for (const Api::RewardWinner* winner : row) {
        const std::shared_ptr<Di::ISceneObject> made = instantiator.InstantiateTemplate(entry, &parent->Object());
        Engine::SceneObject* object = Engine::SceneObject::From(made.get());
        WinnerItemView* item = object != nullptr ? object->GetComponent<WinnerItemView>() : nullptr;
        // An entry without the view stays in the row but is not reported to `added`.
        if (item != nullptr) {
            added(*item, *winner);
        }
    }
}

}  // namespace

WinnerRows WinnerRows::Split(const Api::LiveShowGameWinnersNotification& notification) {
    WinnerRows rows;
    for (const Api::RewardWinner& winner : notification.winners()) {
        // With eight winners, 4 to 7 go to the second row (3 is not less than 0, 1, 2 or 3); then
        // 3 < 4 sends the eighth to the first. From there the rows take turns.
        if (rows.first.size() < FirstRowStart || rows.first.size() < rows.second.size()) {
            rows.first.push_back(&winner);
        } else {
            rows.second.push_back(&winner);
        }
    }
    return rows;
}

void AddWinnerRows(const WinnerRows& rows, Di::Instantiator& instantiator, Engine::SceneTemplate& entry,
                   Engine::Transform* firstRow, Engine::Transform* secondRow,
                   const std::function<void(WinnerItemView&, const Api::RewardWinner&)>& added) {
    AddRow(rows.first, instantiator, entry, firstRow, added);
    AddRow(rows.second, instantiator, entry, secondRow, added);
}

}  // namespace Tovak::Application::Views
