/*
 * Passes events to the journal under the last user id set; logging by name alone takes the same
 * path with an empty parameter list.
 */
#include "platform/analytics/LocalAnalyticsSdk.h"

namespace Tovak::Analytics {

LocalAnalyticsSdk::LocalAnalyticsSdk(std::shared_ptr<AnalyticsJournal> journal)
    : journal_(std::move(journal)) {}

void LocalAnalyticsSdk::LogEvent(std::string_view name) {
    LogEvent(name, {});
}

void LocalAnalyticsSdk::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    if (enabled_) {
        journal_->Append(Sink, name, userId_, parameters);
    }
}

}  // namespace Tovak::Analytics
