/*
 * Maps a task to its wording and icon through a small table built in code. Make fills the table,
 * and the two getters search it from the front by task. A task without an entry still gets a
 * readable name and the default icon, so callers need no check of their own.
 */
#include "liveops/views/popups/EventTasksData.h"

#include <cctype>

#include "platform/core/CompositeFormat.h"
#include "platform/engine/render/DrawnSprites.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views {
namespace {

// "win_bingo" as "WinBingo".
std::string EnumerationName(Api::PlayerEvent task) {
    std::string name;
    bool upper = true;
    for (const char c : Api::PlayerEvent_Name(task)) {
        if (c == '_') {
            upper = true;
            // The underscore is dropped and only raises the next letter, so "cell_daub" gives
            // "CellDaub".
            continue;
        }
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values.
        name.push_back(upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c);
        upper = false;
    }
    return name;
}

}  // namespace

std::string EventTaskViewData::Translate(int target) const {
    // With the bingo row, 1 gives "Win a bingo" and 3 gives "Win 3 bingos"; 0 takes the plural
    // form too.
    if (target == 1 && !_taskSingleFormat.empty()) {
        return Core::Format(_taskSingleFormat, 1);
    }
    return Core::Format(_taskFormat, target);
}

EventTasksData EventTasksData::Make() {
    struct Row {
        Api::PlayerEvent task;
        const char* format;
        const char* single;
        const char* icon;
    };
    // The first row for a task wins in both getters, so a second row for the same task would never
    // be used.
    const Row rows[] = {
        {Api::win_bingo, "Win {0} bingos", "Win a bingo", "Icons/Star"},
        {Api::purchase_card, "Buy {0} cards", "Buy a card", "Icons/Ticket"},
        {Api::play_round, "Play {0} rounds", "Play a round", "Icons/Play"},
        {Api::grand_slam, "Get {0} grand slams", "Get a grand slam", "Icons/Star"},
        {Api::play_power_ups, "Use {0} power-ups", "Use a power-up", "Icons/Plus"},
        {Api::cell_daub, "Daub {0} numbers", "Daub a number", "Icons/Check"},
        {Api::round_join, "Join {0} rounds", "Join a round", "Icons/Play"},
        {Api::item_collection, "Collect {0} items", "Collect an item", "Icons/Heart"},
        {Api::animal_quest_collection, "Find {0} animals", "Find an animal", "Icons/Smile"},
    };
    EventTasksData data;
    for (const Row& row : rows) {
        EventTaskViewData entry;
        entry.Task = row.task;
        entry._taskFormat = row.format;
        entry._taskSingleFormat = row.single;
        entry.Icon = Engine::DrawnSprites::Find(row.icon);
        data._taskViewDatas.push_back(std::move(entry));
    }
    data._defaultIcon = Engine::DrawnSprites::Find("Icons/Star");
    return data;
}

std::string EventTasksData::GetTaskString(Api::PlayerEvent task, int target) const {
    for (const EventTaskViewData& entry : _taskViewDatas) {
        if (entry.Task == task) {
            return entry.Translate(target);
        }
    }
    // The fallback leaves the target out of the text.
    return EnumerationName(task);
}

std::shared_ptr<Engine::Sprite> EventTasksData::GetIcon(Api::PlayerEvent task) const {
    for (const EventTaskViewData& entry : _taskViewDatas) {
        if (entry.Task == task) {
            return entry.Icon;
        }
    }
    return _defaultIcon;
}

}  // namespace Tovak::Application::Views
