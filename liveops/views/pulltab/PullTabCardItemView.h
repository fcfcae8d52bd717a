#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Liveness.h"
#include "platform/rx/CompositeDisposable.h"
#include "protocol/common/PullTabCard.pb.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application {
class IPullTabPartyViewModel;
}  // namespace Tovak::Application

namespace Tovak::Views {

class PullTabRowItemView;

// One pull-tab card: lays the card's rows, by row index, over its row views (the first view takes the
// lowest index) and shows as many as the card's rarity has. Binding the card already bound changes nothing,
// so a refresh leaves torn rows and their effects alone. The row effects are reset 1 s after the card's
// last row won (at once when it did not), but not while the card still shows: a finished card keeps its won
// rows' lines and checks until it leaves the screen. Main thread only.
class PullTabCardItemView {
public:
    // A row's place on the card: its object, shown while used, and its view. Either may be missing.
    struct RowSlot {
        Engine::SceneObject* object = nullptr;
        PullTabRowItemView* row = nullptr;
        // Draws the row's symbols under its paper, as bound and as revealed; may be empty.
        std::function<void(const Api::PullTabRow&)> drawSymbols;
    };

    PullTabCardItemView(std::string name, std::shared_ptr<Application::IPullTabPartyViewModel> viewModel,
                        std::vector<RowSlot> rows);
    ~PullTabCardItemView();
    PullTabCardItemView(const PullTabCardItemView&) = delete;
    PullTabCardItemView& operator=(const PullTabCardItemView&) = delete;

    void Bind(const std::string& cardId, const Api::PullTabCard& card);
    void ResetAllRowVfx();

    const std::string& CardId() const { return _cardId; }
    const std::string& Name() const { return name_; }
    const std::vector<RowSlot>& Rows() const { return _rowItems; }

private:
    void BindRow(const RowSlot& slot, const Api::PullTabRow& data);
    // Some row of the card shows (its object active in the scene).
    bool OnShow() const;
    // The row effects reset now when the card no longer shows, else as soon as it stops showing.
    void ResetOnceOffShow();

    std::string name_;
    std::shared_ptr<Application::IPullTabPartyViewModel> _pullTabPartyViewModel;
    std::vector<RowSlot> _rowItems;
    std::string _cardId;
    Api::PullTabCard _card;
    bool bound_ = false;
    Rx::CompositeDisposable rowSubscriptions_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Views
