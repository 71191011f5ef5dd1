/*
 * Turns an offer into changes of a player record. BoostersOf lays the three booster amounts out as
 * a list, which IncludesBoosters searches and AddOffer walks.
 */
#include "meta/shop/shop_grant.h"

#include <algorithm>
#include <string>

#include "data/saturating_add.h"

namespace Meta {

std::array<OfferedBooster, 3> BoostersOf(const Data::ShopOfferData& offer) {
  using enum Data::BoosterType;
  return {{{UNDO, offer.UndoAmount}, {RECALL, offer.RecallAmount}, {SHUFFLE, offer.ShuffleAmount}}};
}

bool IncludesBoosters(const Data::ShopOfferData& offer) {
  return std::ranges::any_of(BoostersOf(offer),
                             [](const OfferedBooster& booster) { return booster.Amount > 0; });
}

void AddOffer(Data::UserData& record, const Data::ShopOfferData& offer) {
  record.ModifyCoins(offer.CoinAmount);
  auto& stock = record.Boosters;
  for (const auto [type, amount] : BoostersOf(offer)) {
    const std::string id(Engine::EnumName(type));
    auto entry = std::ranges::find(stock, id, &Data::BoosterInventoryData::Id);
    // The stock is keyed by enum name. A missing entry starts at 0, even for an amount of 0, and
    // insert returns a valid iterator to replace the old end.
    if (entry == stock.end()) entry = stock.insert(entry, {id, 0});
    entry->Amount = Data::SaturatingAdd(entry->Amount, amount);
  }
}

}  // namespace Meta
