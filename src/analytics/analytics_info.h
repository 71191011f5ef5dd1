#pragma once

#include <optional>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/task.h"
#include "engine/core/value.h"

namespace Services::Analytics {

// Members of the analytics enumerations are sent by name, so they are spelt as in the tracking
// plan.
enum class Environment { prod, dev };
VX_ENUM(Environment, prod, dev)

enum class BackEndName { firebase, quillbay, playfab };
VX_ENUM(BackEndName, firebase, quillbay, playfab)

// No text is sent as null.
using OptionalText = std::optional<std::string>;

// What events need to know of the game, asked when an event is prepared.
class IAnalyticsSessionInfo {
 public:
  virtual ~IAnalyticsSessionInfo() = default;

  [[nodiscard]] virtual std::string GetGameSlug() const = 0;
  [[nodiscard]] virtual Environment GetEnvironment() const = 0;
  [[nodiscard]] virtual std::string GetPlatformName() const = 0;
  // In milliseconds.
  [[nodiscard]] virtual int GetTimeSinceStartup() const = 0;
  [[nodiscard]] virtual std::string GetGameArea() const = 0;
  [[nodiscard]] virtual std::string GetProfileId() const = 0;
  [[nodiscard]] virtual BackEndName GetBackEndName() const = 0;
  [[nodiscard]] virtual OptionalText GetBackendUserId() const = 0;
  [[nodiscard]] virtual OptionalText GetPlatformUserId() const = 0;
  [[nodiscard]] virtual bool IsNewPlayer() const = 0;
  [[nodiscard]] virtual int GetSessionCount() const = 0;
  [[nodiscard]] virtual Engine::Task<std::string> GetEntryPointName() const = 0;
  [[nodiscard]] virtual std::string GetEntryPointData() const = 0;
  [[nodiscard]] virtual Engine::Value::List GetMetaProperties() const = 0;
};

class IAnalyticsAdditionalDeviceInfo {
 public:
  virtual ~IAnalyticsAdditionalDeviceInfo() = default;

  [[nodiscard]] virtual OptionalText GetBrowserName() const = 0;
  [[nodiscard]] virtual OptionalText GetBrowserVersion() const = 0;
  [[nodiscard]] virtual OptionalText GetDeviceType() const = 0;
  [[nodiscard]] virtual OptionalText GetDeviceVendor() const = 0;
  [[nodiscard]] virtual OptionalText GetDeviceModel() const = 0;
};

}  // namespace Services::Analytics
