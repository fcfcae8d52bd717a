/*
 * Holds the members that need the complete Api::AndroidConfig, since growing or destroying a
 * vector of it requires the full type.
 */
#include "framework/contracts/testing/FakeClosableManagerViewModel.h"

#include "protocol/common/AndroidConfig.pb.h"

namespace Tovak::Framework {

FakeClosableManagerViewModel::FakeClosableManagerViewModel() = default;

FakeClosableManagerViewModel::~FakeClosableManagerViewModel() = default;

void FakeClosableManagerViewModel::SetAndroidConfig(const Api::AndroidConfig& config) {
    androidConfigs.push_back(config);
}

}  // namespace Tovak::Framework
