/*
 * Registers the partners templates by handing over the address of their Add function, which isn't
 * called here.
 */
#include "partners/views/PartnersViewsFeature.h"

#include "partners/views/PartnersTemplates.h"

namespace Tovak::Application::Views {

Feature PartnersViewsFeature() {
    Feature feature;
    feature.name = "partners views";
    feature.templates = &PartnersTemplates::Add;
    return feature;
}

}  // namespace Tovak::Application::Views
