/*
 * Gives each dependency status its enumerator's name as text; the returned views point at string
 * literals, so they stay valid for the whole run.
 */
#include "platform/analytics/IDependencyCheck.h"

namespace Tovak::Analytics {

std::string_view ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer. With no
    // default case above, compilers can warn when a new status is not handled.
    return "UnavailableOther";
}

}  // namespace Tovak::Analytics
