/*
 * Builds and destroys the fake card here, where the CardFeatures message behind its unique_ptr is
 * a complete type.
 */
#include "bingo/contracts/testing/FakeCardViewModel.h"

#include "protocol/common/CardFeatures.pb.h"

namespace Tovak::BingoClient {

FakeCardViewModel::FakeCardViewModel()
    : features(std::make_unique<Api::CardFeatures>()), cardState(Api::playable) {}

FakeCardViewModel::~FakeCardViewModel() = default;

}  // namespace Tovak::BingoClient
