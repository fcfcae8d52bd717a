/*
 * Runs one slide through its taps: Show resets the count, turns the object on and returns an
 * observable of one value; Next, called on a button click, moves the animator, then calls the
 * guide on the first tap and fires that observable on the second. The stored flag stands apart:
 * neither Show nor Next touches it, so the caller reads and writes it.
 */
#include "bingo/views/boosters/BoosterTutorialSlideView.h"

#include <utility>

#include "protocol/ItemIdExtensions.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::BingoClient {

BoosterTutorialSlideView::BoosterTutorialSlideView() : _itemId(Api::ItemId::InstantWinBooster) {}

BoosterTutorialSlideView::BoosterTutorialSlideView(const BoosterTutorialSlideView& other)
    : ADisposableView(other),
      _closeButton(other._closeButton),
      _itemId(other._itemId),
      _animator(other._animator) {}

void BoosterTutorialSlideView::Init(std::shared_ptr<Application::IPostTutorialService> postTutorialService,
                                    std::shared_ptr<Framework::IKeyValueStorage> storage) {
    _postTutorialService = std::move(postTutorialService);
    _storage = std::move(storage);
}

// An item whose text is InstantWinBooster gives "BoosterTutorial.InstantWinBooster.Flag". Flags
// outlive the run under this key, so a changed format would lose those already set.
std::string BoosterTutorialSlideView::FlagKey(Api::ItemId item) {
    return "BoosterTutorial." + Api::ItemIdExtensions::ToText(item) + ".Flag";
}

bool BoosterTutorialSlideView::IsShown() const {
    return _storage != nullptr && _storage->GetInt(FlagKey(_itemId), 0) > 0;
}

void BoosterTutorialSlideView::SetIsShown(bool shown) {
    if (_storage != nullptr) {
        _storage->SetInt(FlagKey(_itemId), shown ? 1 : 0);
    }
}

void BoosterTutorialSlideView::OnStart() {
    ADisposableView::OnStart();
    _stateParameterNameHash = Engine::Animator::StringToHash(StateParameterName);
    if (_closeButton) {
        *_closeConnection = _closeButton->onClick().Connect([this] { Next(); });
    }
}

void BoosterTutorialSlideView::OnDestroy() {
    *_closeConnection = Core::EventConnection();
    ADisposableView::OnDestroy();
}

Rx::Observable<Rx::Unit> BoosterTutorialSlideView::Show() {
    // A fresh subject for each run, so whoever listened to an earlier run hears nothing from this
    // one.
    _slideShown = Rx::Subject<Rx::Unit>();
    _currentState = 0;
    Object().SetActive(true);
    return _slideShown.First();
}

// From the third tap on, only the animator's integer still changes.
void BoosterTutorialSlideView::Next() {
    _currentState += 1;
    if (_animator) {
        _animator->SetInteger(_stateParameterNameHash, _currentState);
    }
    if (_currentState == 1) {
        if (_postTutorialService) {
            _postTutorialService->PowerUpClick();
        }
    } else if (_currentState == 2) {
        _slideShown.OnNext(Rx::Unit());
    }
}

}  // namespace Tovak::BingoClient
