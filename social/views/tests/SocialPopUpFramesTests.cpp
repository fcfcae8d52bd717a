/*
 * Builds the template of each listed social pop-up and checks that it has an object named
 * "Backdrop" whose image uses the shared dim colour. It looks at templates only, so no scene,
 * context or fakes are needed. The table is written by hand: a new pop-up is covered once it gets
 * a row here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "framework/ui/ViewKitPopUps.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "social/views/codes/CodePopUpTemplates.h"
#include "social/views/email/EmailSharePopUpTemplate.h"
#include "social/views/inbox/InboxTemplates.h"
#include "social/views/messages/MessagePopUpTemplates.h"
#include "social/views/popups/FriendsPopUpTemplates.h"
#include "social/views/profile/PlayerProfileTemplates.h"

namespace Tovak::Application::Testing {
namespace {

namespace Views = Application::Views;

// Every social pop-up lays the features' one dim over the screen under its panel.
TEST(SocialPopUpFramesTest, EachPopUpDimsTheScreenAsTheFeaturesPopUpsDo) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Engine::SceneTemplate>()> build;
    };
    for (const Case& c : {Case{"profile", Views::PlayerProfileTemplates::BuildPlayerProfilePopUp},
                          Case{"inbox", Views::InboxTemplates::BuildInboxPopUp},
                          Case{"player message", Views::MessagePopUpTemplates::BuildPlayerMessagePopUp},
                          Case{"host cameo", Views::MessagePopUpTemplates::BuildHostCameoPopUp},
                          Case{"referral code", Views::CodePopUpTemplates::BuildReferralCodePopUp},
                          Case{"friend invitee", Views::CodePopUpTemplates::BuildFriendInviteePopUp},
                          Case{"friends", Views::FriendsPopUpTemplates::BuildFriendsPopUp},
                          Case{"e-mail share", Views::EmailSharePopUpTemplate::Build}}) {
        // Kept in a variable because the backdrop found below is a plain pointer into this
        // template.
        const std::shared_ptr<Engine::SceneTemplate> popUp = c.build();
        Engine::SceneObject* backdrop = popUp->Root().Find("Backdrop");
        // A missing backdrop or image ends the test at that pop-up, as the next line reads through
        // the pointer; a wrong colour lets the rest be checked.
        ASSERT_NE(backdrop, nullptr) << c.name;
        const auto* image = backdrop->GetComponent<Engine::Image>();
        ASSERT_NE(image, nullptr) << c.name;
        EXPECT_EQ(image->Color(), Framework::ViewKit::PopUpDim) << c.name;
    }
}

}  // namespace
}  // namespace Tovak::Application::Testing
