#pragma once

// Rows for the pull-tab views' tests: a row's wire record and a row view on a one-bone strip.
#include <memory>

#include "liveops/contracts/testing/FakeLiveOpsServices.h"
#include "liveops/views/pulltab/PullTabBoneController.h"
#include "liveops/views/pulltab/PullTabDragHandler.h"
#include "liveops/views/pulltab/PullTabRowItemView.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/common/PullTabRow.pb.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Views::Testing {

inline constexpr float StripWidth = 400;  // layout units

class StillBone final : public IPullTabBone {
public:
    Engine::Vector3 LocalEuler() const override { return euler; }
    void SetLocalEuler(const Engine::Vector3& value) override { euler = value; }
    Engine::Vector3 euler;
};

// Three times 15 coins: a winning row.
inline Api::PullTabRow Row(int index, bool open = false) {
    Api::PullTabRow row;
    row.set_row_index(index);
    row.set_is_open(open);
    for (int symbol = 0; symbol < 3; ++symbol) {
        Api::RewardItem& item = *row.add_symbols();
        item.set_item_id(Api::Coins);
        item.set_amount(15);
    }
    return row;
}

// A row on its own strip; the window shows two layout units per pixel unless a test says otherwise.
struct TestRow {
    explicit TestRow(std::shared_ptr<Application::FakePullTabPartyViewModel> model, float unitsPerPixel = 2)
        : controller(MakeConfig()),
          view(std::move(model), std::make_unique<PullTabDragHandler>(StripWidth, unitsPerPixel),
               controller) {
        controller.Start();
    }
    PullTabConfig MakeConfig() {
        PullTabConfig config;
        config.Bones = {&bone};
        return config;
    }
    // A drag from x 1000 to the left by the share of the strip's width, in pixels.
    void DragLeft(float share, float unitsPerPixel = 2, bool release = true) {
        view.DragHandler().OnBeginDrag({1000, 500});
        view.DragHandler().OnDrag({1000 - share * StripWidth / unitsPerPixel, 520});
        if (release) {
            view.DragHandler().OnEndDrag({1000 - share * StripWidth / unitsPerPixel, 520});
        }
    }
    StillBone bone;
    PullTabBoneController controller;
    PullTabRowItemView view;
};

}  // namespace Tovak::Views::Testing
