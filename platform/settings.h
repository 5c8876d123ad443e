#pragma once
#include <map>
#include <optional>
#include <string>

namespace platform {

// The program's settings (the web-service address, the account, the content
// key, the font folder): never built in. Each is read from the environment
// and, when not set there, from $XDG_CONFIG_HOME/kavlen-qx/settings.conf
// (default ~/.config/kavlen-qx/settings.conf), lines NAME=value, the blanks
// around the name and around the value not part of them. Values from the
// environment are taken as they are. No value is ever printed.
class Settings {
 public:
  // Reads the settings file and the secret settings (KAVLEN_PASSWORD,
  // KAVLEN_CONTENT_KEY) of the environment as they are now; the environment's
  // other settings are read at each Get. A file that holds a secret setting
  // and that group or others can read is refused: a message on stderr, and
  // none of its values is used.
  static Settings Load();

  // The value of a setting; nothing when it is unset or empty.
  std::optional<std::string> Get(const std::string& name) const;
  // The value of a setting declared required (RequiredSetting), which the
  // start has checked; a missing one is a broken invariant (FatalCheck).
  std::string Require(const std::string& name) const;

  // Where the settings file is looked for.
  static std::string FilePath();

 private:
  // The file's values; nothing when the file is missing or refused.
  static std::map<std::string, std::string> ReadPrivateSettingsFile();

  // The file's values, with the environment's secrets over them.
  std::map<std::string, std::string> values_;
};

// A setting the program cannot run without, declared by the code that reads it
// from a static initialiser, so that the start can check all of them before
// the window opens (CheckRequiredSettings).
class RequiredSetting {
 public:
  // `form` says what a valid value is (for the message) and `finding` checks
  // it: what it found wrong, said without the value ("has 33 characters"),
  // or nothing when the value is of its form. Without them any non-empty
  // value will do.
  explicit RequiredSetting(const char* name, const char* form = nullptr,
                           std::string (*finding)(const std::string&) = nullptr);

  const char* name;
  const char* form;
  std::string (*finding)(const std::string&);
};

// Checks every declared required setting in `settings`. When any is missing or
// not of its form, writes one message to stderr that names all of them, what
// was found and where to set them, and returns false.
bool CheckRequiredSettings(const Settings& settings);

// The process's settings, loaded on first use, which then removes the secret
// settings from the process environment, so that no child process inherits
// them. The program loads them at start, before any thread runs.
const Settings& ProcessSettings();

}  // namespace platform
