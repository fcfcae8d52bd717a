#pragma once

#include "net/testing/FakeLiveShowViewModel.h"

namespace Tovak::BingoClient::Testing {

using Net::Testing::FakeLiveShowViewModel;

}  // namespace Tovak::BingoClient::Testing
