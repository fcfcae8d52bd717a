/*
 * Wraps the caller's callback around the base view's gift lookup, so that an animation reaches the
 * caller with its UI already switched off.
 */
#include "apps/vandrel-host/views/gifts/BrasswingHostGiftView.h"

#include <utility>

#include "room/views/gifts/GiftAnimationView.h"

namespace Tovak::HostApplication::Views {

void BrasswingHostGiftView::GetGiftAnimation(const std::shared_ptr<Api::GiftNotification>& gift,
                                             AnimationReady ready) {
    GiftView::GetGiftAnimation(gift,
                               [ready = std::move(ready)](Application::Views::GiftAnimationView* animation) {
                                   // A null animation is passed on as it is: the caller's callback
                                   // runs in both cases.
                                   if (animation != nullptr) {
                                       animation->SetUIEnabled(false);
                                   }
                                   ready(animation);
                               });
}

}  // namespace Tovak::HostApplication::Views
