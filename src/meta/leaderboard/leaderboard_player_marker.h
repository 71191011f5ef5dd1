#pragma once

#include "components/scenes/loading_indicator.h"
#include "data/leaderboard_entry_data.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/leaderboard/leaderboard_marker.h"

namespace Meta {

// One row of a leaderboard: its avatar, rank and score.
class LeaderboardPlayerMarker : public ILeaderboardMarker {
 public:
  Ref<Engine::Image> AvatarImage;
  // Stands in for the avatar until that has loaded.
  Ref<Node> Background;
  Ref<Engine::Label> RankLabel, ScoreLabel;
  // Optional.
  Ref<Components::Loading::LoadingIndicator> LoadingIndicator;

  // Also resets a marker that has been used before.
  virtual void Initialize(const Data::LeaderboardEntryData& entryData);
  virtual void SetRankText(std::string rank, bool animate);
  // An avatar that cannot be loaded is replaced by a fallback picture.
  virtual void StartLoading();

  [[nodiscard]] std::uint32_t Score() const override { return _entryData.Score; }
  [[nodiscard]] const Data::LeaderboardEntryData& EntryData() const { return _entryData; }
  [[nodiscard]] virtual std::string GetProfileImageURL() const { return _entryData.AvatarURL; }
  [[nodiscard]] virtual std::string GetFallbackImageURL() const;

  void Describe(Fields& fields) override;

 private:
  void LoadAvatar(const std::string& url);
  void AnimateInImage();

  Data::LeaderboardEntryData _entryData;
  bool _usingFallbackImage = false;
  // Tells a picture that arrives late that the marker has moved on to another row.
  unsigned _rowsShown = 0;
};

}  // namespace Meta
