/*
 * Builds the shell's overlay pop-up templates from the generic layout and registers a factory for
 * each in the asset catalog. A builder fills in a look with name, header colour, texts and
 * buttons, has the layout turn it into a template, then adjusts single parts such as a font size
 * or a badge. The account templates leave title and description empty because OverlayPopUpService
 * writes them at each showing. The addresses used in Add have to be the ones the service asks for.
 */
#include "app/overlaypopups/OverlayPopUpTemplates.h"

#include <string>

#include "app/contracts/popups/ShellPopUpAddresses.h"
#include "app/popups/GenericPopUpLayout.h"
#include "framework/popups/PopUpIconView.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Application::OverlayPopUpTemplates {
namespace {

constexpr Engine::Color Purple = Engine::Color::FromBytes(74, 35, 128);
constexpr Engine::Color Blue = Engine::Color::FromBytes(25, 118, 210);

GenericPopUpLook Look(std::string name, Engine::Color header, std::string title, std::string description) {
    return BasicGenericPopUpLook(std::move(name), header, std::move(title), std::move(description));
}

// A small badge at the icon's lower right (a tick, a cross, the log-out mark), hidden until one is set.
std::shared_ptr<Engine::SceneTemplate> WithSmallIcon(std::shared_ptr<Engine::SceneTemplate> popUp) {
    // Both the icon view and its main image are dereferenced, so the template passed in must have
    // a PopUpIconView on its root with _iconImage already set.
    auto& icons = *popUp->Root().GetComponent<Framework::PopUpIconView>();
    Engine::SceneObject& icon = icons._iconImage->Object();
    auto& rect = icon.CreateChild<Engine::RectTransform>("SmallIcon");
    // Both anchors sit on the icon's lower right corner, so the size delta below is the badge's
    // full size. With a centre 20 left of and 20 above that corner and a side of 96, the badge
    // reaches 28 units past the icon's right and lower edges (48 - 20).
    rect.SetAnchors({1, 0}, {1, 0});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({-20, 20});
    rect.SetSizeDelta({96, 96});
    auto& image = rect.Object().AddComponent<Engine::Image>();
    image.SetPreserveAspect(true);
    rect.Object().SetActive(false);
    // The view keeps a plain pointer to the image. Both live in the same template tree, so the
    // badge object must not be removed while the view still refers to it.
    icons._smallIconImage = &image;
    return popUp;
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildLogInOutSuccessPopUp() {
    return WithSmallIcon(BuildGenericPopUpView(Look("LogInOutSuccessPopUp", Blue, "", "")));
}

std::shared_ptr<Engine::SceneTemplate> BuildLogOutConfirmationPopUp() {
    GenericPopUpLook look = Look("LogOutConfirmationPopUp", Purple, "", "");
    look.buttons = PopUpButtons::CloseAndConfirm;
    look.closeText = "CANCEL";
    look.confirmText = "LOG OUT";
    look.descriptionHeight = 300;
    // The look must be complete before this call. The title's font size is changed afterwards
    // because the text component exists only once the layout has been built.
    std::shared_ptr<Engine::SceneTemplate> popUp = WithSmallIcon(BuildGenericPopUpView(look));
    // The questions run to two lines in the header.
    popUp->Root().GetComponent<Framework::PopUpTextView>()->_titleText->SetFontSize(42);
    return popUp;
}

std::shared_ptr<Engine::SceneTemplate> BuildFriendInvitePopUp() {
    GenericPopUpLook look = Look("FriendInvitePopUp", Purple, "INVITE FRIENDS", "");
    look.buttons = PopUpButtons::WideConfirm;
    look.closeText = "SHARE CODE";
    look.descriptionHeight = 320;
    // No badge is added here, unlike in the account templates, so _smallIconImage isn't set by
    // this builder.
    std::shared_ptr<Engine::SceneTemplate> popUp = BuildGenericPopUpView(look);
    // Each of the note's lines fits the panel's width.
    popUp->Root().GetComponent<Framework::PopUpTextView>()->_descriptionText->SetFontSize(38);
    return popUp;
}

std::shared_ptr<Engine::SceneTemplate> BuildDeepLinkExpiredPopUp() {
    return BuildGenericPopUpView(Look("DeepLinkExpiredPopUp", Purple, "LINK EXPIRED",
                                      "This link has expired, so there is nothing more to collect from it."));
}

void Add(Engine::AssetCatalog& catalog) {
    namespace Addresses = ShellPopUpAddresses;
    // The catalog receives a function that builds the template, not a finished one, so registering
    // does no layout work itself.
    catalog.Add<Engine::SceneTemplate>(std::string(Addresses::LogInOutSuccessPopUp),
                                       [] { return BuildLogInOutSuccessPopUp(); });
    catalog.Add<Engine::SceneTemplate>(std::string(Addresses::LogOutConfirmationPopUp),
                                       [] { return BuildLogOutConfirmationPopUp(); });
    catalog.Add<Engine::SceneTemplate>(std::string(Addresses::FriendInvitePopUp),
                                       [] { return BuildFriendInvitePopUp(); });
    catalog.Add<Engine::SceneTemplate>(std::string(Addresses::DeepLinkExpiredPopUp),
                                       [] { return BuildDeepLinkExpiredPopUp(); });
}

}  // namespace Tovak::Application::OverlayPopUpTemplates
