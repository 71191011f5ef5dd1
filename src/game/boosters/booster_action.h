#pragma once

namespace Game {

class GameComponents;

// What a booster does. An action is made for one use.
class IBoosterAction {
 public:
  virtual ~IBoosterAction() = default;
  // True when the action ran. Its animation goes on afterwards.
  virtual bool Execute(GameComponents& components) = 0;
};

struct IBoosterActionUndoable {
  bool RecordUndo = true;
};

class BoosterActionExpandTileBar final : public IBoosterAction {
 public:
  [[nodiscard]] static bool CanExecute(const GameComponents& components);
  bool Execute(GameComponents& components) override;
};

class BoosterActionBonusX final : public IBoosterAction {
 public:
  bool Execute(GameComponents& components) override;
};

class BoosterActionBonusTime final : public IBoosterAction {
 public:
  bool Execute(GameComponents& components) override;
};

}  // namespace Game
