#pragma once
#include <map>
#include <optional>
#include <string>

namespace platform {

// The program's settings (the web-service address, the account, the content
// key, the font folder): never built in. Each is read from the environment
// and, when not set there, from $XDG_CONFIG_HOME/kavlen-qx/settings.conf
// (default ~/.config/kavlen-qx/settings.conf), lines NAME=value. No value is
// ever printed.
class Settings {
 public:
  // Reads the environment and the settings file as they are now. A file that
  // holds KAVLEN_PASSWORD or KAVLEN_CONTENT_KEY and that group or others can
  // read is refused: a message on stderr, and none of its values is used.
  static Settings Load();

  // The value of a setting; nothing when it is unset or empty.
  std::optional<std::string> Get(const std::string& name) const;
  // The value of a setting the program cannot run without; when it is missing,
  // prints which setting is missing and where to put it, and exits with status 1.
  std::string Require(const std::string& name) const;

  // Where the settings file is looked for.
  static std::string FilePath();

 private:
  std::map<std::string, std::string> file_values_;
};

// The process's settings, loaded on first use.
const Settings& ProcessSettings();

}  // namespace platform
