/*
 * Checks the shipped content as a whole: scenes, templates, texts, clips, skeletons and sounds.
 * Open relaunches the runtime in one language, loads the start-up scene and every bundle, and
 * leaves the bundles in a list that the tests pass to the checker. Faults pile up in the shared
 * Checker and become test failures only in TearDown, so one run reports all that it found. Tests
 * that only read documents or build single nodes do without Open.
 */
#include <filesystem>

#include "app/register_components.h"
#include "components/application/application_scene_names.h"
#include "components/application/startup_state.h"
#include "components/scenes/themed_scene_loader.h"
#include "content/content_checker.h"
#include "data/audio_clip_ids.h"
#include "engine/animation/clip.h"
#include "engine/content/bundle.h"
#include "engine/scene/component_registry.h"
#include "support/runtime_test.h"
#include "utils/audio_manager.h"
#include "utils/loading/asset_bundle_loader.h"

namespace Testing {
namespace {

using Components::Scenes::ThemedSceneLoader;
using Engine::MainBundle;
using Engine::SystemLanguage;
using Engine::Value;
using Quillbay::Utils::Loading::AssetBundleLoader;
namespace SceneNames = Components::ApplicationSceneNames;

constexpr SystemLanguage s_languages[] = {SystemLanguage::English, SystemLanguage::French,
                                          SystemLanguage::German, SystemLanguage::Spanish};

class ContentTest : public RuntimeTest {
 protected:
  void TearDown() override {
    for (const std::string& fault : Checker.Faults) ADD_FAILURE() << fault;
  }

  // The start-up scene's objects and every bundle, without the start-up sequence.
  void Open(SystemLanguage language = SystemLanguage::English) {
    // The options are set before the relaunch so that the new runtime starts with them. The window
    // has the same 3:4 shape as the checker's smallest canvas.
    Options.Device.Language = language;
    Options.WindowSize = {540, 720};
    Relaunch();
    Vexmoor::RegisterComponents(Engine::Service<Engine::ComponentRegistry>());
    // This must be set before the start-up scene loads, or its objects would begin the sequence
    // themselves.
    Components::StartupState::Instance().Started = true;

    const std::string source = MainBundle().Source("scenes", SceneNames::Startup);
    Checker.Attempt(source, [&] {
      // The texts are read first, as the Inspect below looks up every key in them. Inside Attempt,
      // a failure to read them becomes a fault instead of ending the test.
      Checker.Texts = Services::Localizations::LocalizationSO::FromBundle(MainBundle());
      Engine::Scenes::Load(SceneNames::Startup);
      Step(2);
    });
    // CheckTrees leaves out the start-up scene, so its running objects are inspected here.
    Checker.Inspect(source, Engine::Scenes::WorldRoot());

    // The list is replaced, not extended, because a test may call Open once for each language and
    // pointers from the last runtime must not stay in it.
    Bundles = {&MainBundle()};
    for (const auto& file : std::filesystem::directory_iterator(DataPath() + "/Bundles"))
      Bundles.push_back(Await(AssetBundleLoader::Instance().LoadBundle(file.path().stem())).get());
  }

  // A failed requirement is noted and the check goes on, so one pass lists everything that a theme
  // lacks. It needs Open to have loaded the texts and the bundles.
  void CheckTheme(const Data::ThemeConfig& theme) {
    const auto require = [&](bool holds, const std::string& what) {
      if (!holds) Checker.Note("the theme " + theme.ThemeID, "there is no " + what);
    };
    require(Checker.Texts.Find(theme.ThemeName), "text \"" + theme.ThemeName + '"');
    const auto& manifest = theme.SceneLoaderManifest;
    // Everything below reads the manifest, so a theme without one gets this single fault.
    if (!manifest) return require(false, "manifest");

    const auto& loader = AssetBundleLoader::Instance();
    require(MainBundle().Document("scenes", manifest->SceneName) != nullptr, manifest->SceneName);
    for (const std::string& bundle : manifest->RequiredBundles)
      require(loader.IsBundleLoaded(bundle), "bundle " + bundle);
    // A theme may leave its background name empty, which passes. The character's name is never
    // empty and must be found in one of the required bundles.
    for (const std::string& name : {theme.BackgroundPrefabName, "Character_" + theme.ThemeID}) {
      require(name.empty() || loader.GetPrefabFromBundle(manifest->RequiredBundles, name),
              name + " in its bundles");
    }
    for (const std::string& alias : {SceneNames::GetGameSceneAlias(theme.ThemeID),
                                     SceneNames::GetTutorialSceneAlias(theme.ThemeID)}) {
      require(ThemedSceneLoader::Instance()->HasSceneAlias(alias), "alias " + alias);
    }
  }

  ContentChecker Checker{Logged, [this] { Step(); }};
  std::vector<const Engine::Bundle*> Bundles;
};

TEST_F(ContentTest, EverythingBuildsForEveryTheme) {
  Open();
  const auto loader = ThemedSceneLoader::Instance();
  ASSERT_TRUE(loader && !loader->ThemeConfigs().empty());
  for (const auto& theme : loader->ThemeConfigs()) {
    CheckTheme(*theme);
    // The theme is made active before the trees are built, so that components which ask for the
    // active theme get this one. The same trees are then built again for the next.
    Data::ThemeConfig::SetActiveConfig(theme);
    Checker.CheckTrees(Bundles);
  }
}

TEST_F(ContentTest, EveryLabelFitsInEveryLanguage) {
  for (const SystemLanguage language : s_languages) {
    Open(language);
    // Open has relaunched the runtime, so a theme is chosen anew for each language. The first one
    // is enough here, as this test is about the texts.
    Data::ThemeConfig::SetActiveConfig(ThemedSceneLoader::Instance()->ThemeConfigs().at(0));
    Checker.CheckTrees(Bundles);
  }
}

TEST_F(ContentTest, EveryTextHasEveryLanguage) {
  for (const std::string& name : MainBundle().Names("texts")) {
    for (const auto& [key, strings] : MainBundle().Document("texts", name)->AsMap()) {
      for (const SystemLanguage language : s_languages) {
        // A language that is absent and one with an empty string are treated alike.
        if (!strings[EnumName(language)].TextOr("").empty()) continue;
        Checker.Note(MainBundle().Source("texts", name),
                     fmt::format("\"{}\" lacks {}", key, EnumName(language)));
      }
    }
  }
}

TEST_F(ContentTest, EveryClipSetAndSkeletonLoads) {
  for (const std::string& name : MainBundle().Names("clips")) {
    Checker.Attempt(MainBundle().Source("clips", name),
                    [&] { std::ignore = Engine::LoadAsset<Engine::ClipSet>(name); });
  }
  for (const std::string& name : MainBundle().Names("skeletons")) {
    // A skeleton is loaded by way of a node whose only component names it in its Data field.
    const Value skeleton = Value::Map{{"type", "Skeleton"}, {"fields", Value::Map{{"Data", name}}}};
    const Value node = Value::Map{{"components", Value::List{skeleton}}};
    Checker.CheckNodes(MainBundle().Source("skeletons", name), Value::List{node});
  }
}

TEST_F(ContentTest, EverySoundIsRegistered) {
  Open();
  // All sounds share one Attempt: a logged problem lets the loop go on, while an exception ends it
  // at that sound.
  Checker.Attempt("the audio clips", [] {
    for (const auto id : DescribeEnum(Data::AudioClipIDs{}).Members)
      Quillbay::Utils::Sound::AudioManager::Instance().PlayAudio(id);
  });
}

TEST_F(ContentTest, TheCheckerNamesEachKindOfFault) {
  Open();
  // Each pair is a component with one thing wrong and a part of the fault it must cause. The long
  // label, for instance, sits in a box of size 50 and yields "a.yaml: Box: "Far too long" does not
  // fit".
  const std::pair<const char*, const char*> cases[] = {
      {R"({"type": "Nonesuch", "at": "a.yaml:3", "fields": {}})", "a.yaml:3: Nonesuch"},
      {R"({"type": "Image", "fields": {"Sprite": "ui/nonesuch"}})", "ui/nonesuch"},
      {R"({"type": "Animator", "fields": {"Clips": "popup_frame"}})", "finds no node 'Dimmer'"},
      {R"({"type": "Label", "fields": {"Text": "Far too long"}})", "Box: \"Far too long\" does"},
      {R"({"type": "LocalizedTextComponent", "fields": {"_localizationKey": "?"}})", "no text"},
      {R"({"type": "ErrorPopup", "fields": {}})", "Exception"},
  };
  for (const auto& [component, expected] : cases) {
    // A checker of its own keeps these expected faults out of the member that TearDown reports.
    ContentChecker checker(Logged, [this] { Step(); });
    checker.CheckNodes("a.yaml",
                       Engine::ParseJson(fmt::format(
                           R"([{{"name": "Box", "size": 50, "components": [{}]}}])", component)));
    ASSERT_FALSE(checker.Faults.empty()) << component;
    // Only the first fault in alphabetical order is compared, so a case that causes several must
    // have the expected one sort first.
    EXPECT_NE(checker.Faults.begin()->find(expected), std::string::npos) << *checker.Faults.begin();
  }
}

}  // namespace
}  // namespace Testing
