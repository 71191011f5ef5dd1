#pragma once

#include <set>
#include <string>
#include <vector>

#include "components/localization/localization_table.h"
#include "engine/prelude.h"
#include "support/log_capture.h"

namespace Testing {

// Builds content in the current runtime without starting it, and notes what is wrong with it.
class ContentChecker {
 public:
  // One line for each fault, starting with the content file.
  std::set<std::string> Faults;
  Services::Localizations::LocalizationSO Texts;

  // `step` runs one frame.
  ContentChecker(LogCapture& log, std::function<void()> step) : _log(log), _step(std::move(step)) {}

  // Every scene but the start-up scene, and every template of the main bundle and of these.
  void CheckTrees(const std::vector<const Engine::Bundle*>& bundles);
  // Builds a list of nodes out of sight, checks them and takes them down again.
  void CheckNodes(const std::string& source, const Engine::Value& nodes);
  // The texts and clips of a tree that exists.
  void Inspect(const std::string& source, const Node& root);

  // What `action` throws or logs as a problem is a fault of `source`.
  void Attempt(const std::string& source, const std::function<void()>& action);
  void Note(const std::string& source, const std::string& fault);

 private:
  LogCapture& _log;
  std::function<void()> _step;
};

}  // namespace Testing
