/*
 * Flattens an asset and its bases into one value: the recursion climbs to the asset without a
 * base, then merges on the way back, so nearer assets win.
 */
#include "bake/config.h"

#include <algorithm>
#include <vector>

namespace Bake {
namespace {

Value Resolve(const std::string& name, const Documents& assets, std::vector<std::string> chain) {
  const Value& asset = assets.at(name);
  const Value* base = asset.Is<Value::Map>() ? asset.Find("base") : nullptr;
  if (!base) return asset;

  // The name joins the chain before the check, so an asset that names itself is caught as well.
  chain.push_back(name);
  const std::string baseName = base->Text();
  if (!assets.contains(baseName)) throw ContentError(base->At, "unknown base '{}'", baseName);
  if (std::ranges::count(chain, baseName) > 0) {
    throw ContentError(base->At, "'{}' is its own base", baseName);
  }
  Value merged = Resolve(baseName, assets, std::move(chain));
  merged.Merge(asset);
  // The merge brought in the asset's own `base`, which has done its work.
  merged.Remove("base");
  return merged;
}

}  // namespace

Value ResolveConfig(const std::string& name, const Documents& assets) {
  return Resolve(name, assets, {});
}

}  // namespace Bake
