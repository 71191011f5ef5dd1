/*
 * Shows a row's text at once and its avatar when a queued download ends. Initialize resets the
 * marker, and StartLoading must follow it to ask for the picture. A download without a texture
 * leads to one try with the fallback URL; if that fails too, the background stays.
 */
#include "meta/leaderboard/leaderboard_player_marker.h"

#include "data/leaderboard_avatars.h"
#include "data/leaderboard_utils.h"
#include "utils/loading/web_texture_loader.h"

namespace Meta {

using Quillbay::Utils::Loading::WebTextureLoader;

void LeaderboardPlayerMarker::Describe(Fields& fields) {
  VX_FIELDS(fields, AvatarImage, Background, RankLabel, ScoreLabel, LoadingIndicator);
}

void LeaderboardPlayerMarker::Initialize(const Data::LeaderboardEntryData& entryData) {
  ++_rowsShown;
  _entryData = entryData;
  _usingFallbackImage = false;

  ShowOpaque();
  Background->SetActive(true);
  if (LoadingIndicator) LoadingIndicator->Show();
  // A fade left from the last row would otherwise raise the alpha again and hide the background.
  Tween::CancelAll(AvatarImage->GetNode());
  AvatarImage->Color.A = 0;
  SetRankText(std::to_string(entryData.Rank), false);
  ScoreLabel->Text = Data::LeaderBoardUtils::GetCompetitorScoreString(entryData.Score);
}

void LeaderboardPlayerMarker::SetRankText(std::string rank, bool) {
  RankLabel->Text = std::move(rank);
}

std::string LeaderboardPlayerMarker::GetFallbackImageURL() const {
  return Data::LeaderboardAvatars::GetOwnFallbackAvatarURL();
}

void LeaderboardPlayerMarker::StartLoading() { LoadAvatar(GetProfileImageURL()); }

void LeaderboardPlayerMarker::LoadAvatar(const std::string& url) {
  const auto onLoaded = [this, row = _rowsShown](const WebTextureLoader::TextureData& data) {
    // A picture asked for as row 3 is dropped once Initialize has made the marker row 4.
    if (row != _rowsShown) return;
    if (data.Texture) {
      AvatarImage->Sprite = Sprite::FromTexture(data.Texture);
      AnimateInImage();
    } else if (!std::exchange(_usingFallbackImage, true)) {
      // The exchange has set the flag, so this happens at most once for each row.
      LoadAvatar(GetFallbackImageURL());
    }
  };
  WebTextureLoader::Instance().QueueTextureLoad(url, Guard(this, onLoaded));
}

void LeaderboardPlayerMarker::AnimateInImage() {
  if (LoadingIndicator) LoadingIndicator->Hide();
  // A hidden marker takes the end state at once; a visible one keeps its background until the
  // avatar is opaque.
  if (GetNode().IsShown()) {
    Tween::Fade(*AvatarImage, 1, 0.5s).OnComplete([this] { Background->SetActive(false); });
  } else {
    AvatarImage->Color.A = 1;
    Background->SetActive(false);
  }
}

}  // namespace Meta
