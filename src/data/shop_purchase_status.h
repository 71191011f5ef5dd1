#pragma once

#include "engine/core/enum_names.h"

namespace Data {

struct ShopPurchaseStatus {
  enum class PurchaseRejectReason { NONE, USER_CANCELLED, PLATFORM_ERROR };

  bool Purchased = false;
  // The store has delivered, so the offer may be granted.
  bool Consumed = false;
  PurchaseRejectReason RejectReason = PurchaseRejectReason::NONE;

  bool operator==(const ShopPurchaseStatus&) const = default;
};
VX_ENUM(ShopPurchaseStatus::PurchaseRejectReason, NONE, USER_CANCELLED, PLATFORM_ERROR)

}  // namespace Data
