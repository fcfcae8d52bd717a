/*
 * Wraps the transparent loading screen and re-raises its event, so listeners connect to the
 * wrapper and not to the wrapped service.
 */
#include "app/loading/TransparentLoadingScreenViewModelDecorator.h"

#include <stdexcept>

namespace Tovak::Application {

namespace {

// Fails at construction when the service does not also implement the view-model contract, rather
// than passing a null on to the base constructor.
std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> ViewModelOf(
    const std::shared_ptr<Framework::ITransparentLoadingScreenService>& service) {
    auto viewModel = std::dynamic_pointer_cast<Framework::ITransparentLoadingScreenViewModel>(service);
    if (viewModel == nullptr) {
        throw std::invalid_argument("The transparent loading screen service is not its own view model");
    }
    return viewModel;
}

}  // namespace

// The connection reads decorated_, so that member must stay declared before forwarding_: members
// initialise in declaration order.
TransparentLoadingScreenViewModelDecorator::TransparentLoadingScreenViewModelDecorator(
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> decorated)
    : decorated_(std::move(decorated)),
      forwarding_(decorated_->LoadingScreenSetActive().Connect(
          [this](bool active) { loadingScreenSetActive_.Raise(active); })) {}

TransparentLoadingScreenServiceDecorator::TransparentLoadingScreenServiceDecorator(
    const std::shared_ptr<Framework::ITransparentLoadingScreenService>& decorated)
    : TransparentLoadingScreenViewModelDecorator(ViewModelOf(decorated)) {}

}  // namespace Tovak::Application
