#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace Data {

enum class ShopOfferSize { SMALL, MEDIUM, LARGE };
VX_ENUM(ShopOfferSize, SMALL, MEDIUM, LARGE)

struct ShopOfferData {
  // The store replaces these three when it validates the offer.
  float Price = 0;
  std::string LocalizedPriceString;
  std::string PriceCurrencyCode;

  std::uint32_t CoinAmount = 0;
  std::uint32_t UndoAmount = 0;
  std::uint32_t RecallAmount = 0;
  std::uint32_t ShuffleAmount = 0;
  // The store's product id.
  std::string OfferId;
  ShopOfferSize Size = ShopOfferSize::SMALL;
  float CoinBonusPercent = 0;

  void Describe(Engine::Fields& fields) {
    VX_FIELDS(fields, Price, LocalizedPriceString, PriceCurrencyCode, CoinAmount, UndoAmount,
              RecallAmount, ShuffleAmount, OfferId, Size, CoinBonusPercent);
  }
  bool operator==(const ShopOfferData&) const = default;
};

// The catalogue, in display order.
struct ShopOffersList {
  std::vector<ShopOfferData> ShopOffers;

  void Describe(Engine::Fields& fields) { VX_FIELDS(fields, ShopOffers); }
};

}  // namespace Data
