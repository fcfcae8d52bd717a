/*
 * Builds the two friend panels, each a titled box with a vertical stack of rows. BuildPanel and
 * BuildRowStack make the box and the stack, and BuildRow makes the part of a row that both kinds
 * have, to which the callers add their two buttons. Request rows are made on demand through a
 * function handed to the view, while suggestion rows are built up front as fixed, hidden slots.
 * The sizes here work together with FitPanelToRows, which later resizes the panel to its active
 * rows.
 */
#include "social/views/friends/FriendPanelTemplates.h"

#include <memory>
#include <string>

#include "framework/ui/ViewKit.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "platform/engine/ui/widgets/Button.h"
#include "social/views/friends/FriendRequestsView.h"
#include "social/views/friends/FriendRowView.h"

namespace Tovak::Application::FriendPanelTemplates {

namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;

// The room kept above the rows: the title takes 14 to 74 and the stack starts at 80.
constexpr float TitleHeight = 80;

// Each call makes a new controller, so rows do not share one. It has a single state and the int
// parameter under the name that FriendRowView gives it.
std::shared_ptr<Engine::AnimatorController> RowController() {
    auto controller = std::make_shared<Engine::AnimatorController>("FriendRow");
    controller->AddParameter(FriendRowView::State, Engine::AnimatorControllerParameterType::Int);
    controller->AddLayer("Base Layer").AddState("Shown");
    return controller;
}

// The anchors and the pivot lie on the row's right edge, so `right` is the gap from that edge to
// the button. At 20 and 132, with a width of 96, two buttons stand 16 apart.
Engine::Button& AddRowButton(Engine::SceneObject& row, const char* name, float right, const char* icon,
                             Color face) {
    Engine::RectTransform& rect =
        Kit::Place(row, name, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-right, 0}, {96, 96});
    Engine::Image& disc = Kit::AddImage(rect, "UI/Circle", face, Engine::ImageType::Simple);
    // The icon takes no pointer hits, so a press on it lands on the disc, the button's target
    // graphic.
    Kit::AddImage(Kit::Centred(rect.Object(), "Icon", {52, 52}), icon, Color::White(),
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&disc);
    return button;
}

// A row's avatar disc and name, with its animator; returns the row's object.
template <class Row>
Row& BuildRow(Engine::SceneObject& parent, const std::string& name, float top) {
    // A row is 130 - 14 = 116 high; the stack's spacing of 14 brings the step from row to row back
    // to RowHeight.
    Engine::RectTransform& rect =
        Kit::PlaceFromTop(parent, name, {0, top}, {PanelWidth - 40, RowHeight - 14});
    Kit::AddImage(rect, "UI/Panel", Color(1, 1, 1, 0.12f));
    rect.Object().AddComponent<Engine::Animator>(RowController());
    auto& row = rect.Object().AddComponent<Row>();
    Engine::RectTransform& avatar =
        Kit::Place(rect.Object(), "IMG_Avatar", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {16, 0}, {92, 92});
    Engine::Image& picture =
        Kit::AddImage(avatar, "UI/Circle", Kit::Palette::Soft, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(avatar.Object(), "Icon", {60, 60}), "Icons/Smile", Kit::Palette::Purple,
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    row._avatar = &picture;
    // The avatar ends at 16 + 92 = 108 and the name runs from 128 to 628. In a row 920 wide the
    // inner button begins at 920 - 132 - 96 = 692, so the two do not meet.
    Engine::RectTransform& label =
        Kit::Place(rect.Object(), "TMP_Name", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {128, 0}, {500, 70});
    Engine::Label& text =
        Kit::AddLabel(label, "", 40, Color::White(), Engine::FontStyle::Bold, Engine::TextAlignment::Left);
    // A long name stays on one line, as a second would not fit the height of 70.
    text.SetWordWrapping(false);
    row._name = &text;
    // The row component itself is returned, so the caller can fill in the buttons of its own row
    // type.
    return row;
}

Engine::RectTransform& BuildPanel(Engine::SceneObject& parent, const char* name, float top, int rows,
                                  const char* title) {
    // Two rows give 80 + 260 + 20 = 360: title, rows and a margin at the bottom.
    Engine::RectTransform& panel =
        Kit::PlaceFromTop(parent, name, {0, top}, {PanelWidth, TitleHeight + RowHeight * rows + 20});
    Kit::AddImage(panel, "UI/Panel", Kit::Palette::Panel);
    Kit::AddLabel(Kit::PlaceFromTop(panel.Object(), "TMP_Title", {0, 14}, {PanelWidth - 60, 60}), title, 44,
                  Kit::Palette::Gold);
    return panel;
}

// The panel's rows stack from its top, so a row gone leaves no gap.
Engine::RectTransform& BuildRowStack(Engine::SceneObject& panel, int rows) {
    // The panel is 100 higher than this content, 80 above and 20 below. FitPanelToRows keeps that
    // difference when it resizes both, so the two heights have to be built from the same row
    // count.
    Engine::RectTransform& content = Kit::PlaceFromTop(panel, "GRP_Content", {0, TitleHeight},
                                                       {PanelWidth, RowHeight * static_cast<float>(rows)});
    auto& stack = content.Object().AddComponent<Engine::VerticalLayoutGroup>();
    stack.SetSpacing(14);
    stack.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    // The group only places the rows; with control and forced expansion off, they keep the size
    // that BuildRow gave them.
    stack.SetChildControlWidth(false);
    stack.SetChildControlHeight(false);
    stack.SetChildForceExpandWidth(false);
    stack.SetChildForceExpandHeight(false);
    return content;
}

}  // namespace

FriendRequestItemView& BuildFriendRequestRow(Engine::SceneObject& content) {
    // Counted before the new row is added, so the first row gets 0 and the third 260.
    const float top = static_cast<float>(content.ChildCount()) * RowHeight;
    auto& row = BuildRow<FriendRequestItemView>(content, "FriendRequestItem", top);
    row._acceptButton = &AddRowButton(row.Object(), "BTN_Accept", 132, "Icons/Check", Kit::Palette::Green);
    row._declineButton = &AddRowButton(row.Object(), "BTN_Decline", 20, "Icons/Close", Kit::Palette::Pink);
    return row;
}

FriendRequestsView& BuildFriendRequestsView(Engine::SceneObject& parent, float top) {
    // Room for two rows is only a starting size; the view fits the panel to the real number when
    // it gets its data.
    Engine::RectTransform& panel = BuildPanel(parent, "GRP_FriendRequests", top, 2, "FRIEND REQUESTS");
    auto& view = panel.Object().AddComponent<FriendRequestsView>();
    Engine::RectTransform& content = BuildRowStack(panel.Object(), 2);
    view._content = &content.Object();
    // No row is built here: the view calls this function once for each request, with the content
    // as the parent.
    view._friendRequestItemTemplate = &BuildFriendRequestRow;
    return view;
}

SuggestedFriendsView& BuildSuggestedFriendsView(Engine::SceneObject& parent, float top) {
    Engine::RectTransform& panel =
        BuildPanel(parent, "GRP_SuggestedFriends", top, SuggestedFriendsView::Slots, "PEOPLE YOU MAY KNOW");
    auto& view = panel.Object().AddComponent<SuggestedFriendsView>();
    Engine::RectTransform& content = BuildRowStack(panel.Object(), SuggestedFriendsView::Slots);
    // The slots are made once and reused, and their number also sets the panel's height above.
    for (int slot = 0; slot < SuggestedFriendsView::Slots; ++slot) {
        auto& row =
            BuildRow<SuggestedFriendItemView>(content.Object(), "SuggestedFriendItem" + std::to_string(slot),
                                              RowHeight * static_cast<float>(slot));
        row._addButton = &AddRowButton(row.Object(), "BTN_Add", 132, "Icons/Plus", Kit::Palette::Green);
        row._hideButton = &AddRowButton(row.Object(), "BTN_Hide", 20, "Icons/Close", Kit::Palette::Pink);
        // An empty slot stays hidden until SetData has a suggestion for it.
        row.Object().SetActive(false);
        view._suggestedFriendItemViews[static_cast<std::size_t>(slot)] = &row;
    }
    return view;
}

}  // namespace Tovak::Application::FriendPanelTemplates
