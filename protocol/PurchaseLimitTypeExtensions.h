#pragma once

namespace Tovak::Api {

enum PurchaseLimitType : int;

namespace PurchaseLimitTypeExtensions {

// An individual limit: individual_lifetime and individual_timed alike.
bool IsIndividual(PurchaseLimitType type);

// A global limit: global_timed.
bool IsGlobal(PurchaseLimitType type);

}  // namespace PurchaseLimitTypeExtensions
}  // namespace Tovak::Api
