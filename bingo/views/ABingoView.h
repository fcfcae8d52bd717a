#pragma once

#include <memory>

#include "bingo/contracts/IBingoViewModel.h"
#include "framework/views/ADisposableView.h"
#include "platform/di/Declarations.h"

namespace Tovak::BingoClient {

// The base of the bingo scene's views: the round as views see it, injected before the start step. A view
// subscribes in its start step, after the base's, and adds each subscription to its dispose list.
class ABingoView : public Framework::ADisposableView {
public:
    void Init(std::shared_ptr<IBingoViewModel> bingoViewModel) { BingoViewModel = std::move(bingoViewModel); }
    using Level = Di::Level<ABingoView, Framework::ADisposableView>;
    using Injection = Di::Method<&ABingoView::Init>;

    std::shared_ptr<IBingoViewModel> BingoViewModel;
};

}  // namespace Tovak::BingoClient
