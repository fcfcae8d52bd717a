/*
 * Shows winning calls as a strip of reusable tiles. AddBingoCall makes a tile for the next free
 * slot while the pool holds fewer than six, and after that moves the tiles along and refills the
 * oldest one. A tile's index in the pool decides the slot it moves to, so a new or reused tile has
 * to go to the front. ClearPanel empties the pool, and the next call builds the strip anew from
 * slot 5.
 */
#include "bingo/views/info/BingoCallsWinnerView.h"

#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/common/BingoCall.pb.h"

namespace Tovak::BingoClient {

namespace {

// The places the panel lists before it collapses.
constexpr int TopPlaces = 25;

}  // namespace

void BingoCallsWinnerView::Init(Di::Optional<Framework::IImageViewModel> imageViewModel,
                                std::shared_ptr<Di::Instantiator> instantiator) {
    _imageViewModel = std::move(imageViewModel);
    _instantiator = std::move(instantiator);
}

void BingoCallsWinnerView::OnCreate() {
    _bingoCallsAnimator = Object().GetComponent<Engine::Animator>();
}

// The tile gets a zero offset and unit scale under its slot, so an animation of the slot's scale
// carries the tile with it. A slot out of range or gone leaves the tile where it was.
void BingoCallsWinnerView::PlaceInSlot(BingoCallWinnerView& item, std::size_t slot) {
    if (slot >= _bingoCallsPosition.size() || !_bingoCallsPosition[slot]) {
        return;
    }
    item.Object().SetParent(&_bingoCallsPosition[slot]->Object(), false);
    item.GetTransform().SetLocalPosition(Engine::Vector3::Zero());
    item.GetTransform().SetLocalScale(Engine::Vector3::One());
}

BingoCallWinnerView* BingoCallsWinnerView::Make(std::size_t slot) {
    if (!_instantiator || !_itemTemplate || slot >= _bingoCallsPosition.size() ||
        !_bingoCallsPosition[slot]) {
        return nullptr;
    }
    std::shared_ptr<Di::ISceneObject> made =
        _instantiator->InstantiateTemplate(*_itemTemplate, &_bingoCallsPosition[slot]->Object());
    Engine::SceneObject* object = Engine::SceneObject::From(made.get());
    BingoCallWinnerView* item = object ? object->GetComponent<BingoCallWinnerView>() : nullptr;
    // Only a tile with the component enters the pool, so a failed build does not count towards the
    // six.
    if (item) {
        PlaceInSlot(*item, slot);
        _bingoCallsPool.insert(_bingoCallsPool.begin(), Engine::Ref<BingoCallWinnerView>(item));
    }
    return item;
}

void BingoCallsWinnerView::AddBingoCall(const Api::BingoCall& call) {
    BingoCallWinnerView* item = nullptr;
    const auto count = static_cast<int>(_bingoCallsPool.size());
    if (count < PanelWinnersCount) {
        // With seven slots the hidden placeholder goes to slot 7 - 2 = 5. It counts in the pool,
        // so the first call gets slot 6 - 1 = 5 as well and the second 6 - 2 = 4. The size check
        // keeps the unsigned subtraction from wrapping.
        if (count == 0 && _bingoCallsPosition.size() >= 2) {
            if (BingoCallWinnerView* placeholder = Make(_bingoCallsPosition.size() - 2)) {
                placeholder->Object().SetActive(false);
            }
        }
        item = Make(static_cast<std::size_t>(PanelWinnersCount - static_cast<int>(_bingoCallsPool.size())));
    } else {
        // At the sixth call the five shown tiles already stand in slots 1 to 5 and stay there,
        // while the placeholder passes through slot 6 and becomes the tile in slot 0. From the
        // seventh call on, the shown tiles move too.
        for (std::size_t index = 0; index < _bingoCallsPool.size(); ++index) {
            if (_bingoCallsPool[index]) {
                PlaceInSlot(*_bingoCallsPool[index], index + 1);
            }
        }
        Engine::Ref<BingoCallWinnerView> oldest = _bingoCallsPool.back();
        _bingoCallsPool.pop_back();
        _bingoCallsPool.insert(_bingoCallsPool.begin(), oldest);
        item = oldest.Get();
        if (item) {
            PlaceInSlot(*item, 0);
        }
        if (_bingoCallsAnimator) {
            _bingoCallsAnimator->SetTrigger("AddBall");
        }
    }
    if (!item) {
        return;
    }
    // A reused tile still carries an earlier winner, so its contents are set again.
    item->SetName(call.display_name());
    item->SetPlace(call.place());
    item->Object().SetActive(true);
    item->ShowLoading(true);
    item->SetFrame(call.frame(), call.unlockable_frame());
    item->SetFaceImage(_imageViewModel ? _imageViewModel->RequestImageByHandle(call.profile_picture())
                                       : nullptr);
}

void BingoCallsWinnerView::Collapse() {
    // Set even without an animator, as GameInfoView reads it to send later calls to the stream.
    _isCollapsed = true;
    if (_topNText) {
        _topNText->SetText(Core::Format("TOP {0}", TopPlaces));
    }
    if (_bingoCallsAnimator) {
        _bingoCallsAnimator->SetTrigger("Collapse");
    }
}

void BingoCallsWinnerView::ClearPanel() {
    SetAnimationSpeed(1);
    _isCollapsed = false;
    for (const Engine::Ref<BingoCallWinnerView>& item : _bingoCallsPool) {
        if (item) {
            item->Object().Destroy();
        }
    }
    _bingoCallsPool.clear();
}

void BingoCallsWinnerView::SetAnimationSpeed(float speed) {
    if (_bingoCallsAnimator) {
        _bingoCallsAnimator->SetSpeed(speed);
    }
}

}  // namespace Tovak::BingoClient
