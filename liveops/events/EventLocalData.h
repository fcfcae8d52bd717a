#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Tovak::Api {
class TovakEvent;
}  // namespace Tovak::Api

namespace Tovak::Application {

// What the event service keeps of one event beyond its wire copy: which of its pictures (the icon and the
// pop-up picture, one when the two are the same) have loaded, its count when its pop-up was last shown
// (at first the count it arrived with), and whether that pop-up has been shown this session.
class EventLocalData {
public:
    explicit EventLocalData(const Api::TovakEvent& event);

    // Marks the picture loaded, adding it when it is not one of the event's.
    void SetLoadedResource(const std::string& url);
    bool IsAllResourcesLoaded() const;
    std::vector<std::string> AllResourcesForEvent() const;

    int LastProgressValue = 0;
    bool IsPopUpShown = false;

private:
    // In the order the event names them.
    std::vector<std::pair<std::string, bool>> resourcesLoaded_;
};

}  // namespace Tovak::Application
