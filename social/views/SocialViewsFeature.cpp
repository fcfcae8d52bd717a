/*
 * Registers the social pop-up templates with the asset catalog and adds social icons to an overlay
 * scene that already holds its own objects. The two jobs are separate callbacks stored in the
 * returned feature, so neither runs while the feature is being made. The overlay callback finds
 * its places by object name through a depth-first search, first the inbox group and then the icons
 * holder, and hands each to the builders.
 */
#include "social/views/SocialViewsFeature.h"

#include <string_view>

#include "framework/logging/Log.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "social/views/codes/CodePopUpTemplates.h"
#include "social/views/email/EmailSharePopUpTemplate.h"
#include "social/views/hud/SocialHudTemplates.h"
#include "social/views/inbox/InboxTemplates.h"
#include "social/views/messages/MessagePopUpTemplates.h"
#include "social/views/popups/FriendsPopUpTemplates.h"
#include "social/views/profile/PlayerProfileTemplates.h"

namespace Tovak::Application {

namespace {

constexpr std::string_view IconsHolder = "GRP_IconsHolder";
constexpr std::string_view InboxGroup = "GRP_Inbox";

// Checks the object itself before its children and goes down each branch fully before the next, so
// with duplicate names the first in hierarchy order wins. Returns null when nothing matches.
Engine::SceneObject* FindDeep(Engine::SceneObject& object, std::string_view name) {
    if (object.Name() == name) {
        return &object;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (Engine::SceneObject* found = FindDeep(object.Child(i), name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

Feature SocialViewsFeature() {
    Feature feature;
    feature.name = "social views";
    feature.templates = [](Engine::AssetCatalog& catalog) {
        Views::FriendsPopUpTemplates::Add(catalog);
        Views::CodePopUpTemplates::Add(catalog);
        Views::EmailSharePopUpTemplate::Add(catalog);
        Views::InboxTemplates::Add(catalog);
        Views::MessagePopUpTemplates::Add(catalog);
        Views::PlayerProfileTemplates::Add(catalog);
    };
    feature.overlayScreens.emplace_back([](Engine::Scene& scene, OverlaySceneObjects&) {
        // The inbox needs its own pass, ahead of the icons: the loop below returns as soon as it
        // finds the holder. A scene without the group is skipped silently.
        for (Engine::SceneObject* root : scene.Roots()) {
            if (Engine::SceneObject* inbox = FindDeep(*root, InboxGroup)) {
                Views::InboxTemplates::BuildInboxHud(*inbox);
                break;
            }
        }
        for (Engine::SceneObject* root : scene.Roots()) {
            if (Engine::SceneObject* holder = FindDeep(*root, IconsHolder)) {
                // The icons stack from the holder's top and a hidden one leaves no gap, so the one a room
                // shows stands in the first place, clear of the round's counters under the column.
                auto& stack = holder->AddComponent<Engine::VerticalLayoutGroup>();
                stack.SetSpacing(16);
                stack.SetChildAlignment(Engine::TextAnchor::UpperCenter);
                stack.SetChildControlWidth(false);
                stack.SetChildControlHeight(false);
                stack.SetChildForceExpandWidth(false);
                stack.SetChildForceExpandHeight(false);
                // Counted before the builders run, so that children from this index on are the new
                // icons. With 2 earlier children and icons appended at 2, 3 and 4, the loop moves
                // them to 0, 1 and 2, keeping their order.
                const std::size_t others = holder->ChildCount();
                SocialHudTemplates::BuildFriendsIcon(*holder);
                Views::CodePopUpTemplates::BuildReferralCodeButton(*holder);
                SocialHudTemplates::BuildFriendInviteIcon(*holder, 2 * (SocialHudTemplates::IconSize + 16));
                // The social icons keep the column's first places, ahead of the other features' places.
                for (std::size_t icon = others; icon < holder->ChildCount(); ++icon) {
                    holder->Child(icon).SetSiblingIndex(icon - others);
                }
                return;
            }
        }
        // Reached only when no root contains the holder, in which case none of the three icons is
        // built.
        Framework::Log::Warn("The overlay has no top bar icons holder: the friends icon is left out");
    });
    return feature;
}

}  // namespace Tovak::Application
