#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Tovak::Api {
enum ItemId : int;
enum PlayerEvent : int;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The text and picture of one task: "Win {0} bingos", with its own form for a target of 1.
struct EventTaskViewData {
    Api::PlayerEvent Task{};
    Api::ItemId ItemId{};
    std::string _taskFormat;
    // May be empty: the format serves a target of 1 too.
    std::string _taskSingleFormat;
    std::shared_ptr<Engine::Sprite> Icon;

    std::string Translate(int target) const;
};

// The event pop-ups' task texts and pictures.
class EventTasksData {
public:
    std::vector<EventTaskViewData> _taskViewDatas;
    std::shared_ptr<Engine::Sprite> _defaultIcon;

    // The game's tasks, made in code.
    static EventTasksData Make();

    // The first entry's text for the task; the task's enumeration name ("WinBingo") without one.
    std::string GetTaskString(Api::PlayerEvent task, int target) const;
    std::shared_ptr<Engine::Sprite> GetIcon(Api::PlayerEvent task) const;
};

}  // namespace Tovak::Application::Views
