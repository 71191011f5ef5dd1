#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/leaderboard_entry_data.h"
#include "data/shop_offer_data.h"
#include "data/shop_purchase_status.h"
#include "data/user_data_services.h"
#include "engine/core/task.h"

// The outside services as the game sees them. Each is an Object, so that its tasks belong to it and
// outlive their callers; wrap the callbacks that you hand over in Guard.
namespace Platform {

class IPlatformLogin : public Engine::Object {
 public:
  // Completes whether or not the player could be signed in.
  virtual Engine::Task<> Login() = 0;
};

class IPlatformPlayerInfo : public Data::IStorageKeySource {
 public:
  // A web address, or a path in the read-only data folder.
  [[nodiscard]] virtual std::string GetProfileImageURL() const = 0;
  // The leaderboard views recognise the player's row by this name, which may be empty.
  [[nodiscard]] virtual std::string GetPlayerName() const = 0;
  [[nodiscard]] virtual std::string GetPlayerID() const = 0;
  [[nodiscard]] virtual std::string GetBackendID() const = 0;
};

using IPlatformUserData = Data::ICloudSave;

// A purchase is granted exactly once, whenever the game is killed, provided that the shop stores
// the whole grant (coins and boosters) in one save, at the moment named below and with no wait
// before it. Animations come afterwards and save nothing. That save is how the service knows of the
// grant: without it, the purchase comes back as a delayed one.
class IPlatformIAP : public Engine::Object {
 public:
  using Offers = std::vector<Data::ShopOfferData>;
  using PurchaseCallback =
      std::function<void(Data::ShopPurchaseStatus, const Data::ShopOfferData&)>;

  [[nodiscard]] virtual bool IsPaymentReady() const = 0;
  // Those that the store sells, at the store's prices.
  virtual Engine::Task<Offers> GetValidatedOffers(Offers unvalidatedOffers) = 0;
  // Calls `resolve` once, then completes. Store the grant inside `resolve`, and count it in
  // PurchasesMade in the same save.
  virtual Engine::Task<> Purchase(Data::ShopOfferData offerData, PurchaseCallback resolve) = 0;
  // The offers that have been paid for but not yet granted, one for each purchase.
  virtual Engine::Task<Offers> GetDelayedPurchases(Data::ShopOffersList offerList) = 0;
  // True lets the shop grant the offer. Store the grant right after the co_await, and count it in
  // PurchasesMade in the same save.
  virtual Engine::Task<bool> ConsumeDelayedPurchase(Data::ShopOfferData offerData) = 0;
};

class IPlatformAds : public Engine::Object {
 public:
  // Called once, when the ad is over, which may be before the show call returns.
  using AdCallback = std::function<void(bool success)>;

  virtual void Initialize() = 0;
  virtual void ShowInterstitialAd(AdCallback onComplete) = 0;
  // Succeeds only when the reward was earned.
  virtual void ShowRewardedAd(AdCallback onComplete) = 0;
};

// Scores are those of the active theme.
class IPlatformLeaderboards : public Engine::Object {
 public:
  // The id of the theme whose leaderboard is now selected, if the platform has a say in that.
  virtual Engine::Task<std::optional<std::string>> SwitchToThemeLeaderboard(
      std::string themeID) = 0;
  virtual Engine::Task<> OnThemeReplayed() = 0;
  // Fresh rows, with the player's at the stored high score.
  virtual Engine::Task<Data::LeaderboardEntries> UpdateHighScores() = 0;
  // A negative score stands for the stored high score.
  [[nodiscard]] virtual Data::LeaderboardEntries GetHighScores(int playerScore) = 0;
  virtual Engine::Task<std::uint32_t> GetYourHighScore() = 0;
  virtual Engine::Task<bool> SetHighScore(int score) = 0;
};

class IPlatformLogEvent : public Engine::Object {
 public:
  virtual void Log(std::string_view eventName) = 0;
  virtual void Log(std::string_view eventName, const Engine::Value& eventValue) = 0;
};

// How the player came into the app.
class IPlatformEntryPointHandler : public Engine::Object {
 public:
  virtual Engine::Task<std::optional<std::string>> GetEntryPointName() = 0;
  [[nodiscard]] virtual std::optional<std::string> GetEntryPointData() const = 0;
  // Runs after the player record is loaded, and may change it.
  virtual Engine::Task<> HandleEntryPointData() = 0;
};

class IPlatformSocial : public Engine::Object {
 public:
  virtual Engine::Task<bool> CanFollowPage() = 0;
  virtual Engine::Task<bool> FollowPage() = 0;
  virtual void AddFriends() = 0;
};

class IPlatformNotifications : public Engine::Object {
 public:
  virtual Engine::Task<> Initialize() = 0;
};

}  // namespace Platform
