/*
 * Holds the show-or-hide rule for pop-up labels and the two written forms of a remaining time.
 * Both forms clamp the span first and then pick their units by its size.
 */
#include "framework/popups/PopUpTexts.h"

#include <fmt/format.h>

#include "platform/core/FrameLoop.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Framework::PopUpTexts {
namespace {

// An end already passed gives a zero span, so no form prints a minus sign.
Core::TimeSpan NotNegative(Core::DateTime from, Core::DateTime to) {
    const Core::TimeSpan span = to - from;
    return span.Ticks() < 0 ? Core::TimeSpan() : span;
}

}  // namespace

void SetLabelText(const Engine::Ref<Engine::AText>& label, std::string_view value,
                  const std::optional<std::string>& defaultValue) {
    Engine::AText* text = label.Get();
    if (text == nullptr) {
        return;
    }
    // The default counts only for an empty value.
    std::string result = !value.empty() ? std::string(value) : defaultValue.value_or(std::string());
    if (result.empty()) {
        text->Object().SetActive(false);
        return;
    }
    // Reactivates a label that an earlier empty result had hidden.
    text->Object().SetActive(true);
    text->SetText(std::move(result));
}

std::optional<std::string> GetLabelText(const Engine::Ref<Engine::AText>& label) {
    if (Engine::AText* text = label.Get()) {
        return text->Text();
    }
    return std::nullopt;
}

std::string RemainingShortTime(Core::DateTime from, Core::DateTime to) {
    const Core::TimeSpan span = NotNegative(from, to);
    // Whole days come from the ticks, while Hours, Minutes and Seconds are what remains within the
    // day, hour and minute. 25 h 30 min gives 1 day and 1 hour, so "1d 1h".
    const auto days = static_cast<long long>(span.Ticks() / Core::TimeSpan::TicksPerDay);
    if (days >= 1) {
        return fmt::format("{}d {}h", days, span.Hours());
    }
    if (span.Hours() >= 1) {
        return fmt::format("{}h {}m", span.Hours(), span.Minutes());
    }
    // Under an hour: 125 seconds give "2m 5s", and a zero span "0m 0s".
    return fmt::format("{}m {}s", span.Minutes(), span.Seconds());
}

std::string RemainingTimeText(Core::DateTime from, Core::DateTime to) {
    const Core::TimeSpan span = NotNegative(from, to);
    const auto days = static_cast<long long>(span.Ticks() / Core::TimeSpan::TicksPerDay);
    std::string text;
    if (days >= 1) {
        text = fmt::format("{} {} ", days, days == 1 ? "day" : "days");
    }
    // The clock part is always padded to two digits: 26 h 3 min 4 s becomes "1 day 02:03:04".
    return text + fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

Core::DateTime UtcNow() {
    return Core::FrameLoop::Main().Clock().UtcNow();
}

}  // namespace Tovak::Framework::PopUpTexts
