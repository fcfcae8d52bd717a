/*
 * Keeps a loaded flag for each picture of an event, beside two public values that the event
 * service reads and writes directly. The constructor lists the pictures, SetLoadedResource flips
 * the flags as they arrive, and IsAllResourcesLoaded tells when the event is ready.
 */
#include "liveops/events/EventLocalData.h"

#include <algorithm>

#include "protocol/TovakEventExtensions.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::Application {

EventLocalData::EventLocalData(const Api::TovakEvent& event)
    : LastProgressValue(Api::TovakEventExtensions::GetCurrentProgress(event)) {
    resourcesLoaded_.emplace_back(event.icon_url(), false);
    // A shared address gets one entry: SetLoadedResource marks only the first match, so a second
    // entry would stay unloaded for good.
    if (event.popup_image_url() != event.icon_url()) {
        resourcesLoaded_.emplace_back(event.popup_image_url(), false);
    }
}

void EventLocalData::SetLoadedResource(const std::string& url) {
    const auto found = std::find_if(resourcesLoaded_.begin(), resourcesLoaded_.end(),
                                    [&url](const auto& entry) { return entry.first == url; });
    if (found == resourcesLoaded_.end()) {
        resourcesLoaded_.emplace_back(url, true);
    } else {
        found->second = true;
    }
}

// The constructor adds at least the icon, so the list is never empty and a new event starts as not
// loaded.
bool EventLocalData::IsAllResourcesLoaded() const {
    return std::all_of(resourcesLoaded_.begin(), resourcesLoaded_.end(),
                       [](const auto& entry) { return entry.second; });
}

std::vector<std::string> EventLocalData::AllResourcesForEvent() const {
    std::vector<std::string> urls;
    urls.reserve(resourcesLoaded_.size());
    for (const auto& entry : resourcesLoaded_) {
        urls.push_back(entry.first);
    }
    return urls;
}

}  // namespace Tovak::Application
