/*
 * Checks how YAML text becomes a finished node tree: scalar typing and merge keys first, then
 * inheritance through base, then template expansion. The template tests share one parsed set of
 * templates and compare the expanded JSON as text, so the order of keys counts too.
 */
#include "bake/templates.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bake/inheritance.h"
#include "bake/yaml.h"

namespace Bake {
namespace {

// The name given to the parser is what an expanded node later reports in "at".
Documents Parse(const std::map<std::string, std::string>& texts) {
  Documents documents;
  for (const auto& [name, text] : texts) documents[name] = ParseYaml(text, name + ".yaml");
  return documents;
}

const Documents s_templates = Parse({{"Button", R"(
parameters: {color: green, text: OK, size: [10, 20]}
size: ${size}
Image: {Sprite: "ui/button_${color}", Tint: {R: 1, G: 1}}
Press: {}
Sound: {Id: click}
children:
  - {name: Face, children: [{name: Caption, Label: {Text: deep}}]}
  - {name: Caption, Label: {Text: "${text}", Size: 80}}
)"},
                                     {"Dialog", R"(
parameters: {answer: Yes, kind: Button}
children:
  - {name: "${answer}Button", template: "${kind}", with: {text: "${answer}!"}}
)"}});

// Wraps the node as the only entry of a scene.
Json Expand(const std::string& node) {
  return ExpandScene(ParseYaml("- " + node, "Scene.yaml"), s_templates).at(0);
}

const Json& Fields(const Json& node) { return node.at("components").at(0).at("fields"); }

TEST(BakeYaml, TypesUnquotedScalarsAndKeepsKeyOrder) {
  // Just plain numbers, true and ~ change type; 1st, No and nan stay text, as do the quoted
  // values.
  const Value value = ParseYaml(
      R"({z: 1, y: -0.5, x: true, w: ~, v: "1", u: 'true', t: 1st, s: No, r: nan})", "a.yaml");
  EXPECT_EQ(value.ToJson().dump(), R"({"z":1,"y":-0.5,"x":true,"w":null,"v":"1","u":"true",)"
                                   R"("t":"1st","s":"No","r":"nan"})");
}

TEST(BakeYaml, WrittenKeysWinOverMergedOnes) {
  // The written x and z win on either side of the merge, and only y comes from it.
  const Value value = ParseYaml("a: &a {x: 1, y: 1, z: 1}\nb: {x: 2, <<: *a, z: 3}", "a.yaml");
  EXPECT_EQ(value.Get("b").ToJson().dump(), R"({"x":2,"y":1,"z":3})");
}

TEST(BakeInheritance, MapsMergeAndListsReplaceAlongTheChain) {
  const Documents assets = Parse({{"a", "{M: {X: 1, Y: 1}, L: [1, 2]}"},
                                  {"b", "{base: a, M: {Y: 2}}"},
                                  {"c", "{base: b, L: [3]}"}});
  // c takes its list whole from itself, while M gathers X from a and Y from b. The base key does
  // not reach the result.
  EXPECT_EQ(ResolveBase("c", assets).ToJson().dump(), R"({"M":{"X":1,"Y":2},"L":[3]})");
}

TEST(BakeTemplates, OverridesMergeOverTheCopy) {
  // One use of each kind of override: Tint merges key by key, null removes Sound, Glow is added,
  // and Badge goes after the template's two children.
  const Json node = Expand(R"({template: Button, with: {color: red, size: [1, 2]}, Glow: {},
      Image: {Tint: {G: 0}}, Sound: null, children: [{name: Badge}]})");

  EXPECT_EQ(node["name"], "Button");
  // The node points to the scene that uses the template, whereas the inherited Press still points
  // to Button.yaml.
  EXPECT_EQ(node["at"], "Scene.yaml:1");
  EXPECT_EQ(node["size"].dump(), "[1,2]");
  EXPECT_EQ(Fields(node).dump(), R"({"Sprite":"ui/button_red","Tint":{"R":1,"G":0}})");
  ASSERT_EQ(node["components"].size(), 3u);
  EXPECT_EQ(node["components"][1].dump(), R"({"type":"Press","at":"Button.yaml:5","fields":{}})");
  EXPECT_EQ(node["components"][2]["type"], "Glow");
  EXPECT_EQ(node["children"].at(2)["name"], "Badge");
}

TEST(BakeTemplates, SetFindsTheNearestNameOrFollowsAPath) {
  // Two nodes are called Caption. The bare name picks the direct child, although the one inside
  // Face is written earlier; the path reaches the deeper one.
  const Json node = Expand(
      "{template: Button, set: {Caption: {Label: {Size: 64}}, Face/Caption: {active: false}}}");
  EXPECT_EQ(Fields(node["children"][1]).dump(), R"({"Text":"OK","Size":64})");
  const Json& deep = node["children"][0]["children"][0];
  EXPECT_EQ(deep.at("active"), false);
  EXPECT_EQ(Fields(deep).dump(), R"({"Text":"deep"})");
}

TEST(BakeTemplates, ParametersPassThroughNestedTemplates) {
  // Dialog passes "Buy!" on to Button as its text, and even the inner template's name comes from a
  // parameter, kind.
  const Json button = Expand("{template: Dialog, with: {answer: Buy}}")["children"][0];
  EXPECT_EQ(button["name"], "BuyButton");
  EXPECT_EQ(Fields(button["children"][1])["Text"], "Buy!");
  EXPECT_EQ(ExpandTemplate("Dialog", s_templates)["children"][0]["name"], "YesButton");
}

}  // namespace
}  // namespace Bake
