/*
 * Builds the invites pop-up in code and writes a reference to each part into the fields that the
 * pop-up, list and row classes read at run time. Build lays out the frame, two sections, the empty
 * notice and the friends button. Both sections go through BuildList, which makes a hidden row with
 * BuildRow and hands it to the list adapter as the prefab for its items. Texts that depend on the
 * player are left empty here and set when a row receives its data.
 */
#include "partners/views/invites/PartnerInvitesTemplate.h"

#include <string>

#include "framework/popups/PopUpIconView.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/popups/PopUpTimerView.h"
#include "partners/views/PartnersKit.h"
#include "partners/views/avatars/PartnersAvatarView.h"
#include "partners/views/invites/PartnerInvitesPopup.h"
#include "partners/views/invites/PartnersInviteLists.h"
#include "partners/views/invites/PartnershipEntry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/RectMask2D.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application::Views::PartnerInvitesTemplate {
namespace {

namespace Kit = Framework::ViewKit;
using namespace PartnersKit;

constexpr float ListWidth = 880;
constexpr float RowHeight = 130;

// A row; its accept button sits at "Buttons/BTN_Accept", where the tutorial looks for it.
void BuildRow(Engine::RectTransform& row) {
    // The row is 880 - 40 = 840 wide. The avatar covers 20 to 116, the name 134 to 434, and the
    // button group starts at 840 - 16 - 380 = 444, so a wider name box would run under the
    // buttons.
    row.SetSizeDelta({ListWidth - 40, RowHeight});
    Engine::SceneObject& object = row.Object();
    // The face is 10 lower than the row, which leaves 5 free above and below it. With the list's
    // spacing of 6, neighbouring faces stand 16 apart.
    Kit::AddImage(Kit::Centred(object, "IMG_Row", {ListWidth - 40, RowHeight - 10}), "UI/Panel", Track);
    auto& entry = object.AddComponent<PartnershipEntry>();
    Engine::RectTransform& disc =
        Kit::Place(object, "IMG_Avatar", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {96, 96});
    Kit::AddImage(disc, "UI/Circle", Palette::Blue, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(disc.Object(), "Ring", {96, 96}), "UI/Ring", Palette::Gold,
                  Engine::ImageType::Simple);
    entry._avatarView = &AddAvatar(disc, 96, 50);
    entry._playerNameLabel =
        &Kit::AddLabel(Kit::Place(object, "TMP_Name", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {134, 0}, {300, 70}),
                       "", 40, Engine::Color::White(), Engine::FontStyle::Bold, Engine::TextAlignment::Left);

    Engine::RectTransform& buttons =
        Kit::Place(object, "Buttons", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-16, 0}, {380, 90});
    entry._buttons = &buttons.Object();
    // Makes one button and returns it, while its caption label goes out through the reference
    // parameter straight into the entry's field. The caption stays empty because
    // PartnershipEntry::SetData chooses between the two pairs of words.
    const auto button = [&buttons](const char* name, float x, Engine::Color color,
                                   Engine::Ref<Engine::Label>& label) {
        Engine::RectTransform& rect =
            Kit::Place(buttons.Object(), name, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {x, 0}, {182, 84});
        Engine::Image& face = Kit::AddImage(rect, "UI/Button", color);
        // A margin inside the face, so that the longest caption ("Dismiss") stands clear of its edges.
        label = &Kit::AddLabel(Kit::Inset(rect.Object(), "TMP_Caption", 20), "", 32, Engine::Color::White());
        auto& made = rect.Object().AddComponent<Engine::Button>();
        made.SetTargetGraphic(&face);
        return &made;
    };
    entry._acceptButton = button("BTN_Accept", 0, Palette::Green, entry._acceptLabel);
    // The first button is 182 wide, so 198 leaves a gap of 16, and 198 + 182 = 380 fills the group
    // exactly.
    entry._denyButton = button("BTN_Deny", 198, Palette::Pink, entry._denyLabel);

    // Has the same anchor, offset and width as the button group, because SetInvited shows one in
    // place of the other.
    Engine::RectTransform& invited =
        Kit::Place(object, "Invited", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-16, 0}, {380, 84});
    Kit::AddImage(invited, "UI/Button", Engine::Color(1, 1, 1, 0.08f));
    Kit::AddLabel(Kit::Inset(invited.Object(), "TMP_Invited", 10), "INVITED \u2713", 38, Palette::Gold);
    invited.Object().SetActive(false);
    entry._invitedInfo = &invited.Object();
}

// List is one of the two adapters; it has to be constructible from ListParams and to have a _row
// field.
template <class List>
List& BuildList(Engine::SceneObject& section, std::string title, float height) {
    AddText(section, "TMP_Title", std::move(title), {0, 0}, {ListWidth, 56}, 40, Palette::Soft);
    Engine::RectTransform& rect = Kit::PlaceFromTop(section, "List", {0, 64}, {ListWidth, height});
    Engine::SceneObject& root = rect.Object();
    Kit::AddImage(rect, "UI/Panel", Palette::Background);
    Engine::RectTransform& content = root.CreateChild<Engine::RectTransform>("Content");
    // Clips the rows to the list's rectangle while the content scrolls beneath it.
    root.AddComponent<Engine::RectMask2D>();
    auto& scroll = root.AddComponent<Engine::ScrollRect>();
    scroll.SetContent(&content);
    Engine::RectTransform& row = root.CreateChild<Engine::RectTransform>("PartnershipEntry");
    BuildRow(row);
    // The template row itself stays hidden; UpdateViewsHolder in each adapter switches a row on
    // when it binds it to a player.
    row.Object().SetActive(false);
    Framework::ListParams params;
    params.itemPrefab = &row;
    // The two 20s make up the 40 that BuildRow takes off ListWidth. Change them together.
    params.padding = {20, 20, 14, 14};
    params.spacing = 6;
    params.defaultItemSize = RowHeight;
    params.recycleBinCapacity = 3;
    auto& list = root.AddComponent<List>(params);
    // RowTemplate hands this reference to the list's base class.
    list._row = &row;
    return list;
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> Build() {
    // Short enough that its close stays clear of the hub's and the tutorial's low hint clear of its rim.
    Frame frame = BuildFrame("PartnerInvitesPopup", "FIND PARTNERS", {960, 1500});
    Engine::SceneObject& panel = *frame.panel;
    auto& popUp = frame.popUp->Root().AddComponent<PartnerInvitesPopup>();
    popUp._closeButton = frame.closeButton;

    // The sections are stacked by hand: this one ends at 180 + 530 = 710, the next runs from 720
    // to 1250, and the friends button from 1300 to 1430 in a frame 1500 high. Inside a section the
    // list starts at 64 and ends at 524, within the 530.
    Engine::RectTransform& requests = Kit::PlaceFromTop(panel, "PartnerRequests", {0, 180}, {ListWidth, 530});
    popUp._partnerRequestsParent = &requests.Object();
    popUp._partnershipInvitesList =
        &BuildList<PartnershipInvitesListAdapter>(requests.Object(), "PARTNER REQUESTS", 460);
    Engine::RectTransform& suggestions =
        Kit::PlaceFromTop(panel, "PartnersSuggestions", {0, 720}, {ListWidth, 530});
    popUp._partnersSuggestionParent = &suggestions.Object();
    popUp._partnersSuggestionsList =
        &BuildList<PartnersSuggestionsListAdapter>(suggestions.Object(), "SUGGESTED PLAYERS", 460);

    Engine::RectTransform& empty = Kit::PlaceFromTop(panel, "EmptyList", {0, 560}, {800, 300});
    AddText(empty.Object(), "TMP_Empty",
            "Nobody to team up with right now.\nInvite your friends to play with you!", {0, 0}, {800, 240},
            44, Palette::Cell, false);
    // Hidden from the start, so the notice does not show while the first pages are still being
    // fetched; UpdateState turns it on if the count is zero.
    empty.Object().SetActive(false);
    popUp._emptyListView = &empty.Object();

    popUp._inviteBtn =
        &AddButton(panel, "BTN_InviteFriends", "INVITE FRIENDS", {0, 1300}, {560, 130}, Palette::Purple, 50);
    return frame.popUp;
}

}  // namespace Tovak::Application::Views::PartnerInvitesTemplate
