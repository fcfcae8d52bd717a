#pragma once

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}  // namespace google::protobuf

namespace Tovak::Api {
class RewardItem;
}  // namespace Tovak::Api

namespace Tovak::Application {

// An empty reward list that lives as long as the program, for answers that have no list of their own.
const google::protobuf::RepeatedPtrField<Api::RewardItem>& NoRewardItems();

}  // namespace Tovak::Application
