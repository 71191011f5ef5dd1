/*
 * Turns a content folder into the data folder, one kind of content after another. Documents,
 * atlases and font metrics are collected in the bundles, which are written once at the end, while
 * sounds, avatars, fonts and the icon become files of their own. Costly results go through the
 * cache, whose number of misses is the result of the run. A content error leaves Run at once,
 * before the bundles are written or anything is swept.
 */
#include "bake/baker.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "bake/art/atlas.h"
#include "bake/art/portraits.h"
#include "bake/bundles.h"
#include "bake/inheritance.h"
#include "bake/parallel.h"
#include "bake/sound/synthesiser.h"
#include "bake/templates.h"
#include "bake/yaml.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;

fs::path CacheBeside(const fs::path& dataFolder) {
  // The folder must exist before fs::canonical can resolve it. The ending is added to the folder's
  // own name, so "out/Data" gets its cache in "out/Data.cache", next to the data and not inside
  // it.
  fs::create_directories(dataFolder);
  return fs::canonical(dataFolder) += ".cache";
}

class Baker {
 public:
  Baker(const fs::path& contentFolder, const fs::path& dataFolder)
      : _content(contentFolder),
        _bundles(_content.Parse("bundles")),
        _data(dataFolder),
        _cache(CacheBeside(dataFolder)) {}

  int Run() {
    BakeDocuments();
    BakeAtlases();
    BakeSounds();
    BakeFonts();
    BakeAvatars();
    BakeIcon();
    BakeSettings();
    BakeTrackingPlan();
    // Must follow the steps that add to the bundles, and the sweep must follow every write.
    _bundles.Write(_data);

    // Only the baker's own folders are swept, in case it is pointed at one that holds other things.
    for (const char* folder : {"Avatars", "Avo", "Bundles", "Fonts", "Licenses", "Sounds"}) {
      _data.RemoveStaleFiles(folder);
    }
    _cache.RemoveUnused();
    return _cache.Misses();
  }

 private:
  void BakeDocuments() {
    // Kept for the whole method, since scenes are expanded from the same templates.
    const Documents templates = _content.Parse("templates");
    for (const auto& [name, root] : templates) {
      _bundles.AddDocument("templates", name, root.At.File, ExpandTemplate(name, templates));
    }
    for (const auto& [name, scene] : _content.Parse("scenes")) {
      _bundles.AddDocument("scenes", name, scene.At.File, ExpandScene(scene, templates));
    }
    const Documents assets = _content.Parse("config");
    // ResolveBase looks names up in the complete set, so all assets are parsed before the first is
    // resolved.
    for (const auto& [name, asset] : assets) {
      _bundles.AddDocument("config", name, asset.At.File, ResolveBase(name, assets).ToJson());
    }
    for (const char* section : {"clips", "skeletons", "texts"}) {
      for (const auto& [name, document] : _content.Parse(section)) {
        _bundles.AddDocument(section, name, document.At.File, document.ToJson());
      }
    }
  }

  void BakeAtlases() {
    const std::vector<std::string> names = _content.Subfolders("art");
    std::vector<Json> atlases(names.size());
    ParallelFor(names.size(), [&](std::size_t i) {
      atlases[i] = RenderAtlas(names[i], _content, _fonts, _cache);
    });
    // Added one by one after the parallel part, so the bundles are changed by a single thread and
    // in the order of the names.
    for (std::size_t i = 0; i < names.size(); ++i) {
      _bundles.AddAtlas(names[i], "content/art/" + names[i], atlases[i]);
    }
  }

  void BakeSounds() {
    const Documents sounds = _content.Parse("sound");
    // The bundle gets only an empty document for each sound; the audio itself is a separate file.
    for (const auto& [name, sound] : sounds)
      _bundles.AddDocument("sounds", name, sound.At.File, {});
    // Unlike the atlases, the sounds are written inside the loop, so the output folder and the
    // cache must cope with calls from several threads.
    ParallelFor(sounds.size(), [&](std::size_t i) {
      const std::string& name = std::next(sounds.begin(), static_cast<std::ptrdiff_t>(i))->first;
      // Resolved before it becomes the cache key, so a change in a base also renews the sounds
      // built on it.
      const Value sound = ResolveBase(name, sounds);
      _data.Write("Sounds/" + name + ".ogg",
                  _cache.Get("sound-" + name, sound.ToJson().dump(), [&] {
                    const Score score = ReadScore(sound);
                    return EncodeVorbis(Synthesise(score), score.LoopLength.has_value());
                  }));
    });
  }

  void BakeFonts() {
    for (const FontPackage& font : s_textFonts) {
      // The ending is .ttf whatever the source has: the Title font is an .otf file, and its bytes
      // are copied unchanged.
      const std::string file = fmt::format("Fonts/{}.ttf", font.Name);
      _data.Write(file, ReadFile(font.File));
      _bundles.AddDocument("fonts", font.Name, file, _fonts.Measure(font));
      CopyLicense(font);
    }
    // The emoji font itself is not copied, as its glyphs reach the data only as pictures, but its
    // licence is.
    CopyLicense(s_emojiFont);
  }

  void CopyLicense(const FontPackage& font) {
    // "CherryBomb-Regular.otf" gives "Licenses/CherryBomb-Regular.txt".
    const std::string family = fs::path(font.File).stem().string();
    _data.Write("Licenses/" + family + ".txt", ReadFile(font.License));
  }

  void BakeAvatars() {
    const auto file = _content.File("avatars.yaml");
    if (!file) return;
    const Value list = ParseYaml(file->Text, file->Path);
    for (const Value& entry : list.Members()) {
      _data.Write("Avatars/" + entry.Key + ".jpg",
                  _cache.Get("avatar-" + entry.Key, entry.ToJson().dump(),
                             [&] { return RenderAvatar(entry, _fonts); }));
    }
  }

  void BakeIcon() {
    const auto svg = _content.File("icon.svg");
    // The icon lies outside the folders that Run sweeps, so an old one has to be removed here. The
    // same holds for settings.json.
    if (!svg) return _data.Remove("Icon.png");
    _data.Write("Icon.png", _cache.Get("icon", svg->Text, [&] { return RenderIcon(*svg); }));
  }

  void BakeSettings() {
    const auto file = _content.File("settings.json");
    if (!file) return _data.Remove("settings.json");
    try {
      // Parsing and writing it again reports broken JSON now and gives the output a uniform
      // layout.
      _data.Write("settings.json", Json::parse(file->Text).dump(2) + "\n");
    } catch (const Json::parse_error& error) {
      const auto line = std::ranges::count(file->Text.substr(0, error.byte - 1), '\n') + 1;
      throw ContentError({file->Path, static_cast<int>(line)}, "{}", error.what());
    }
  }

  void BakeTrackingPlan() {
    // Without a plan nothing is written, and the sweep of "Avo" in Run deals with an older schema.
    if (const auto file = _content.File("tracking_plan.yaml")) {
      _data.Write("Avo/AvoSchema.json", ParseYaml(file->Text, file->Path).ToJson().dump(2) + "\n");
    }
  }

  // Members are initialised in this order, whatever the constructor lists: the bundles are parsed
  // from _content, so it has to come first.
  ContentFolder _content;
  Bundles _bundles;
  OutputFolder _data;
  Cache _cache;
  Fonts _fonts;
};

}  // namespace

int BakeContent(const fs::path& contentFolder, const fs::path& dataFolder) {
  return Baker(contentFolder, dataFolder).Run();
}

}  // namespace Bake
