/*
 * Builds scenes and templates under an inactive holder, one tree at a time, and turns what goes
 * wrong into lines of text. CheckTrees picks the trees that can stand alone and hands each to
 * CheckNodes, which builds, inspects and destroys it. Thrown or logged problems come in through
 * Attempt and faults found by looking at the tree through Inspect; both end in the one set of
 * faults. Texts must be filled before Inspect runs, because localization keys are looked up in it.
 */
#include "content/content_checker.h"

#include "components/application/application_scene_names.h"
#include "components/localization/localized_text_component.h"
#include "engine/animation/animator.h"
#include "engine/content/bundle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tree_builder.h"
#include "engine/ui/label.h"

namespace Testing {
namespace {

using Engine::Search;
using Engine::Value;
using Services::Localizations::LocalizedTextComponent;

constexpr Vec2 s_smallestCanvas{1080, 1440};

struct Tree {
  std::string Source;
  Value Nodes;
};

std::vector<Tree> TreesOf(const std::vector<const Engine::Bundle*>& bundles) {
  std::vector<Tree> trees;
  for (const Engine::Bundle* bundle : bundles) {
    for (const std::string& name : bundle->Names("scenes"))
      trees.push_back({bundle->Source("scenes", name), *bundle->Document("scenes", name)});
    // A template's document is a single node, so it is wrapped in a list to pass through the same
    // code as a scene.
    for (const std::string& name : bundle->Names("templates")) {
      trees.push_back(
          {bundle->Source("templates", name), Value::List{*bundle->Document("templates", name)}});
    }
  }
  return trees;
}

// Adds the files, other than `own`, in which any of these nodes or components were written.
void AddIncludedFiles(const Value& parts, const std::string& own, std::set<std::string>& files) {
  if (!parts.IsList()) return;
  for (const Value& part : parts.AsList()) {
    const std::string place = part["at"].TextOr("");
    // A place such as "a.yaml:3" is cut at its last colon to "a.yaml". A place without a colon is
    // kept whole.
    if (const std::string file = place.substr(0, place.rfind(':')); file != own) files.insert(file);
    AddIncludedFiles(part["components"], own, files);
    AddIncludedFiles(part["children"], own, files);
  }
}

std::string PathOf(const Node& node, const Node& root) {
  // The root's own name is left out: a Label two levels below it reads "Box/Label", a direct child
  // just "Box".
  const Node* parent = node.Parent();
  return &node == &root || parent == &root ? node.Name : PathOf(*parent, root) + "/" + node.Name;
}

}  // namespace

void ContentChecker::CheckTrees(const std::vector<const Engine::Bundle*>& bundles) {
  const std::vector<Tree> trees = TreesOf(bundles);
  // A template that another tree includes may need its user's parameters and nodes, so it is
  // checked there. The start-up scene is the one that is running.
  std::set<std::string> covered{
      Engine::MainBundle().Source("scenes", Components::ApplicationSceneNames::Startup)};
  // Includes are gathered from every tree before the first check, since the tree that includes a
  // template may come after it in the list.
  for (const Tree& tree : trees) AddIncludedFiles(tree.Nodes, tree.Source, covered);
  for (const Tree& tree : trees) {
    if (!covered.contains(tree.Source)) CheckNodes(tree.Source, tree.Nodes);
  }
}

void ContentChecker::CheckNodes(const std::string& source, const Value& nodes) {
  Node& holder = Engine::Scenes::SceneRoot().AddChild("Holder");
  // This comes before the build, so that the new components find themselves under an inactive
  // parent and do not start.
  holder.SetActive(false);
  holder.SetSize(s_smallestCanvas);
  Attempt(source, [&] { Engine::TreeBuilder::BuildScene(nodes, holder); });
  Inspect(source, holder);
  holder.Destroy();
  // The frame after the removal is watched too, so a problem logged while the tree goes away is
  // still charged to its source.
  Attempt(source, _step);
}

void ContentChecker::Inspect(const std::string& source, const Node& root) {
  const auto note = [&](const Component& component, const std::string& fault) {
    Note(source, PathOf(component.GetNode(), root) + ": " + fault);
  };
  // The search covers inactive nodes as well, because everything under the holder of CheckNodes is
  // inactive.
  root.ForEachBelow<LocalizedTextComponent>(Search::All, [&](const auto& text) {
    if (!text.Key().empty() && !Texts.Find(text.Key()))
      note(text, fmt::format("there is no text \"{}\"", text.Key()));
  });
  root.ForEachBelow<Engine::Label>(Search::All, [&](const auto& label) {
    if (label.Overflows()) note(label, fmt::format("\"{}\" does not fit", label.Text));
  });
  root.ForEachBelow<Engine::Animator>(Search::All, [&](const auto& animator) {
    if (!animator.Clips) return note(animator, "the animator has no clips");
    for (const Engine::Clip& clip : animator.Clips->Clips) {
      for (const auto& track : clip.Tracks) {
        if (!track.Target.empty() && !animator.GetNode().Find(track.Target))
          note(animator, fmt::format("the clip {} finds no node '{}'", clip.Name, track.Target));
      }
    }
  });
}

void ContentChecker::Attempt(const std::string& source, const std::function<void()>& action) {
  // The log is emptied after each action, or its problems would be charged to the next source too.
  // Problems left in it from before the action count against this one.
  Log::Failures(action);
  for (const std::string& problem : _log.Problems()) Note(source, problem);
  _log.Clear();
}

void ContentChecker::Note(const std::string& source, const std::string& fault) {
  // The set keeps one copy of a line, so a fault that turns up again under another theme is listed
  // once.
  Faults.insert(source + ": " + fault);
}

}  // namespace Testing
