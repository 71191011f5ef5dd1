/*
 * Collects the system's name, the user's language, an id and the time zone into one DeviceInfo.
 * The values come from environment variables, system files and C library calls, with fallbacks
 * where a source may be lacking.
 */
#include "engine/host/device_info.h"

#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <openssl/hmac.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace Engine {
namespace {

// A missing file leaves the line empty, just as a blank first line does, and both give the
// fallback.
std::string FirstLine(const char* path, const std::string& fallback) {
  std::string line;
  std::getline(std::ifstream(path), line);
  return line.empty() ? fallback : line;
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
  // "fr_CA.UTF-8" gives "fr", and the list "de:en" gives its first entry, "de".
  const std::string_view code = locale.substr(0, locale.find_first_of("_-.@:"));
  if (code == "en" || code == "C" || code == "POSIX") return SystemLanguage::English;
  if (code == "fr") return SystemLanguage::French;
  if (code == "de") return SystemLanguage::German;
  if (code == "es") return SystemLanguage::Spanish;
  return SystemLanguage::Unknown;
}

SystemLanguage ReadLanguage() {
  // The first variable that is set and not empty decides, even if its language turns out Unknown.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale && *locale) return LanguageOfLocale(locale);
  }
  return SystemLanguage::English;
}

// The machine's id is confidential, so it only serves as the key of a one-way hash.
std::string MakeUniqueId(const std::string& hostName) {
  const std::string key =
      FirstLine("/etc/machine-id", FirstLine("/var/lib/dbus/machine-id", hostName));
  // The user's id makes two users of one machine differ. Changing this text changes the resulting
  // ids.
  const std::string message = fmt::format("vexmoor-device-{}", getuid());
  std::array<unsigned char, 32> digest{};
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
       reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(),
       nullptr);
  // Half of the digest, 16 bytes, gives 32 hex digits.
  return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + 16, ""));
}

// An identifier such as "Europe/Paris" where the system has one, else the zone's abbreviation.
std::string ReadTimeZoneName(const std::tm& local) {
  constexpr std::string_view s_folder = "zoneinfo/";
  std::error_code ignored;
  const char* chosen = std::getenv("TZ");
  // TZ goes before the link, whose target may read "/usr/share/zoneinfo/Europe/Paris". If there is
  // no link the string is empty, and the abbreviation is used.
  const std::string zone =
      chosen ? chosen : std::filesystem::read_symlink("/etc/localtime", ignored).string();
  if (const auto at = zone.rfind(s_folder); at != zone.npos)
    return zone.substr(at + s_folder.size());
  if (chosen && zone.size() > 1) return zone.substr(zone.starts_with(':') ? 1 : 0);
  return local.tm_zone ? local.tm_zone : "UTC";
}

}  // namespace

DeviceInfo ReadDeviceInfo() {
  utsname system{};
  uname(&system);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Sets the global timezone read below, which localtime_r need not do.
  tzset();
  localtime_r(&now, &local);
  // tm_gmtoff counts seconds east of UTC but timezone counts them west, hence the minus: Paris in
  // summer gives 120 and 60 minutes.
  return {
      .Language = ReadLanguage(),
      .OperatingSystem = fmt::format("{} {}", system.sysname, system.release),
      .Model = FirstLine("/sys/devices/virtual/dmi/id/product_name", system.machine),
      .Name = system.nodename,
      .UniqueId = MakeUniqueId(system.nodename),
      .TimeZoneName = ReadTimeZoneName(local),
      .UtcOffset = std::chrono::minutes(local.tm_gmtoff / 60),
      .StandardUtcOffset = std::chrono::minutes(-timezone / 60),
  };
}

}  // namespace Engine
