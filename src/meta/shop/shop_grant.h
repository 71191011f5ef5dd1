#pragma once

#include <array>
#include <cstdint>

#include "data/booster_type.h"
#include "data/shop_offer_data.h"
#include "data/user_data.h"

namespace Meta {

struct OfferedBooster {
  Data::BoosterType Type;
  std::uint32_t Amount;
};

// Undo, recall and shuffle, in that order, whether or not the offer holds any.
[[nodiscard]] std::array<OfferedBooster, 3> BoostersOf(const Data::ShopOfferData& offer);
[[nodiscard]] bool IncludesBoosters(const Data::ShopOfferData& offer);

// Changes only the given record, so that the whole grant can be stored in one save.
void AddOffer(Data::UserData& record, const Data::ShopOfferData& offer);

}  // namespace Meta
