/*
 * Reads program settings from the environment and from a NAME=value file in the XDG config folder.
 * The environment wins on each lookup. Load reads the file, which is dropped whole if it holds a
 * secret and is readable by group or others, then copies secret environment values into the map.
 * ProcessSettings loads once and then removes the secrets from the environment. RequiredSetting
 * objects register themselves during static initialisation, and CheckRequiredSettings reports
 * missing or malformed ones sorted by name.
 */
#include "platform/settings.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/fatal_check.h"

namespace platform {

namespace {

// Settings whose values must not be readable by other users, nor reach child processes.
constexpr const char* kSecretNames[] = {"KAVLEN_PASSWORD", "KAVLEN_CONTENT_KEY"};

bool IsSecret(const std::string& name) {
  for (const char* secret : kSecretNames) {
    if (name == secret) return true;
  }
  return false;
}

// Strips spaces and tabs at both ends: "  a b\t" gives "a b", and all-blank text gives an empty
// string.
std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The NAME=value lines of the file; blank lines and lines starting with "#"
// are skipped. A blank after a value is easily left in a hand-edited file.
std::map<std::string, std::string> ReadSettingsFile(const std::string& path) {
  std::map<std::string, std::string> values;
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    // Drops the carriage return of a CRLF line, so it does not end up in the value.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t equals = line.find('=');
    const std::string name = Trim(line.substr(0, equals));
    // Only the first '=' splits, so "A = x=y" gives A the value "x=y". A later line with the same
    // name overwrites an earlier one.
    if (equals == std::string::npos || name.empty() || name[0] == '#') continue;
    values[name] = Trim(line.substr(equals + 1));
  }
  return values;
}

// A function-local static is built on first use, so registrations from other files' static
// initialisers find it ready whatever their order.
std::vector<const RequiredSetting*>& RequiredSettings() {
  static std::vector<const RequiredSetting*> settings;
  return settings;
}

}  // namespace

RequiredSetting::RequiredSetting(const char* name, const char* form, std::string (*finding)(const std::string&))
    : name(name), form(form), finding(finding) {
  // Only the pointer is kept, so each RequiredSetting must live as long as the registry is read.
  RequiredSettings().push_back(this);
}

bool CheckRequiredSettings(const Settings& settings) {
  // By name: the order of the declaring files' initialisers is the linker's.
  std::vector<const RequiredSetting*> declared = RequiredSettings();
  std::sort(declared.begin(), declared.end(),
            [](const RequiredSetting* a, const RequiredSetting* b) { return std::strcmp(a->name, b->name) < 0; });
  std::string problems;
  for (const RequiredSetting* required : declared) {
    const std::optional<std::string> value = settings.Get(required->name);
    if (!value) {
      problems += std::string("  ") + required->name + " is missing\n";
    } else if (const std::string found = required->finding != nullptr ? required->finding(*value) : std::string();
               !found.empty()) {
      // finding gives an empty string for an acceptable value and otherwise a phrase that follows
      // the name; a null finding accepts any non-empty value.
      problems += std::string("  ") + required->name + " must be " + required->form + "; " + required->name + " " +
                  found + "\n";
    }
  }
  if (problems.empty()) return true;
  std::fprintf(stderr,
               "The program cannot start without these settings:\n%s"
               "Set them in the environment, or as NAME=value lines in %s "
               "(a file that holds the password or the content key must be private: chmod 600).\n",
               problems.c_str(), Settings::FilePath().c_str());
  return false;
}

std::string Settings::FilePath() {
  const char* config_home = std::getenv("XDG_CONFIG_HOME");
  std::string folder;
  // A relative XDG_CONFIG_HOME is ignored; with HOME unset as well, the folder becomes "/.config".
  if (config_home != nullptr && config_home[0] == '/') {
    folder = config_home;
  } else {
    const char* home = std::getenv("HOME");
    folder = std::string(home != nullptr ? home : "") + "/.config";
  }
  return folder + "/kavlen-qx/settings.conf";
}

Settings Settings::Load() {
  Settings settings;
  settings.values_ = ReadPrivateSettingsFile();
  // The environment's secrets are kept here, so that they can leave it.
  for (const char* name : kSecretNames) {
    const char* value = std::getenv(name);
    // An empty environment value does not replace the file's value.
    if (value != nullptr && value[0] != '\0') settings.values_[name] = value;
  }
  return settings;
}

std::map<std::string, std::string> Settings::ReadPrivateSettingsFile() {
  const std::string path = FilePath();
  struct stat info {};
  // A file that cannot be looked at gives no values; the mode checked here comes from a separate
  // look at the path from the read below.
  if (stat(path.c_str(), &info) != 0) return {};
  std::map<std::string, std::string> values = ReadSettingsFile(path);
  bool holds_secret = false;
  for (const auto& [name, value] : values) holds_secret = holds_secret || IsSecret(name);
  // Only the group and other read bits count, and a file with no secret is used whatever its mode.
  if (holds_secret && (info.st_mode & (S_IRGRP | S_IROTH)) != 0) {
    std::fprintf(stderr,
                 "The settings file %s holds a password or key but other users can read it; "
                 "it is not used. Make it private with: chmod 600 %s\n",
                 path.c_str(), path.c_str());
    return {};
  }
  return values;
}

std::optional<std::string> Settings::Get(const std::string& name) const {
  const char* from_environment = std::getenv(name.c_str());
  // The environment is consulted on every call, and an empty value counts as unset, so the file's
  // value is used instead.
  if (from_environment != nullptr && from_environment[0] != '\0') return std::string(from_environment);
  const auto found = values_.find(name);
  if (found != values_.end() && !found->second.empty()) return found->second;
  return std::nullopt;
}

// For names the start-up check has already found; a missing value is reported through FatalCheck
// with its name.
std::string Settings::Require(const std::string& name) const {
  std::optional<std::string> value = Get(name);
  if (!value) FatalCheck("Required setting missing after the start's check: " + name);
  return *value;
}

const Settings& ProcessSettings() {
  // Runs once; the secrets are unset only after Load has copied them, and from then on Get finds
  // them in values_ because the environment no longer holds them.
  static const Settings settings = [] {
    Settings loaded = Settings::Load();
    for (const char* name : kSecretNames) unsetenv(name);
    return loaded;
  }();
  return settings;
}

}  // namespace platform
