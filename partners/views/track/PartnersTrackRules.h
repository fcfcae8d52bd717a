#pragma once

#include <google/protobuf/repeated_ptr_field.h>

namespace Tovak::Api {
class PartnersMilestone;
}  // namespace Tovak::Api

namespace Tovak::Application::Views {

// Where a collab's milestone track stands for a total. Pure, apart from the logged faults of server data.
namespace PartnersTrackRules {

using Milestones = google::protobuf::RepeatedPtrField<Api::PartnersMilestone>;

// The slider values at which the previous and the current reward slot sit.
inline constexpr float MinValue = 0.35f;
inline constexpr float MaxValue = 0.65f;

struct Place {
    // The milestone the slider heads for (the milestones reached); the count when every one is reached.
    int milestone = 0;
    // The slider's value, 0 to 1.
    float slider = 1;
};

// The first milestone above the total, and the slider's value on its segment: [0, MinValue] for the first,
// [MinValue, 1] for the last, [MinValue, MaxValue] between. A milestone no higher than the one before it
// (two milestones at equal points) reads as reached at its start, logged.
Place CalculateProgress(const Milestones& milestones, int total);
// The segment's upper end for the milestone the slider heads for.
float SegmentTop(int milestone, int count);

}  // namespace PartnersTrackRules
}  // namespace Tovak::Application::Views
