#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::Framework::PopUpTexts {

// The text rule of the pop-ups' labels: an absent label is left alone; an empty value takes the default
// (the empty text when there is none); an empty result hides the label's object, another shows it.
void SetLabelText(const Engine::Ref<Engine::AText>& label, std::string_view value,
                  const std::optional<std::string>& defaultValue);
// The label's text; none when it is absent.
std::optional<std::string> GetLabelText(const Engine::Ref<Engine::AText>& label);

// "{0}d {1}h" from one day up, "{0}h {1}m" from one hour up, else "{0}m {1}s"; a negative span counts as 0.
std::string RemainingShortTime(Core::DateTime from, Core::DateTime to);
// "{0} day(s) " from one day up, then "hh:mm:ss" of the rest; a negative span counts as 0.
std::string RemainingTimeText(Core::DateTime from, Core::DateTime to);

// The time the countdowns read: the UTC time of the frame loop's clock.
Core::DateTime UtcNow();

}  // namespace Tovak::Framework::PopUpTexts
