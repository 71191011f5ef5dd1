/*
 * Flattens a document and its bases into one value, starting from the furthest base and laying
 * each nearer document over it.
 */
#include "bake/inheritance.h"

#include <algorithm>
#include <vector>

namespace Bake {
namespace {

Value Resolve(const std::string& name, const Documents& documents, std::vector<std::string> chain) {
  // Base names are checked before the recursion, but the first name is not: it must exist, or `at`
  // throws.
  const Value& document = documents.at(name);
  const Value* base = document.Is<Value::Map>() ? document.Find("base") : nullptr;
  if (!base) return document;

  chain.push_back(name);
  const std::string baseName = base->Text();
  if (!documents.contains(baseName)) throw ContentError(base->At, "unknown base '{}'", baseName);
  // If A is based on B and B on A, the chain holds A and B when A turns up again, which stops the
  // recursion.
  if (std::ranges::count(chain, baseName) > 0) {
    throw ContentError(base->At, "'{}' is its own base", baseName);
  }
  Value merged = Resolve(baseName, documents, std::move(chain));
  merged.Merge(document);
  merged.Remove("base");
  return merged;
}

}  // namespace

Value ResolveBase(const std::string& name, const Documents& documents) {
  return Resolve(name, documents, {});
}

}  // namespace Bake
