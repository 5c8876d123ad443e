#include "platform/settings.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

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

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The NAME=value lines of the file; blank lines and lines starting with "#" are skipped.
std::map<std::string, std::string> ReadSettingsFile(const std::string& path) {
  std::map<std::string, std::string> values;
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t equals = line.find('=');
    const std::string name = Trim(line.substr(0, equals));
    if (equals == std::string::npos || name.empty() || name[0] == '#') continue;
    values[name] = line.substr(equals + 1);
  }
  return values;
}

}  // namespace

std::string Settings::FilePath() {
  const char* config_home = std::getenv("XDG_CONFIG_HOME");
  std::string folder;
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
    if (value != nullptr && value[0] != '\0') settings.values_[name] = value;
  }
  return settings;
}

std::map<std::string, std::string> Settings::ReadPrivateSettingsFile() {
  const std::string path = FilePath();
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return {};
  std::map<std::string, std::string> values = ReadSettingsFile(path);
  bool holds_secret = false;
  for (const auto& [name, value] : values) holds_secret = holds_secret || IsSecret(name);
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
  if (from_environment != nullptr && from_environment[0] != '\0') return std::string(from_environment);
  const auto found = values_.find(name);
  if (found != values_.end() && !found->second.empty()) return found->second;
  return std::nullopt;
}

std::string Settings::Require(const std::string& name) const {
  std::optional<std::string> value = Get(name);
  if (!value) {
    std::fprintf(stderr, "The setting %s is missing: set it in the environment or as %s=... in %s\n", name.c_str(),
                 name.c_str(), FilePath().c_str());
    std::exit(EXIT_FAILURE);
  }
  return *value;
}

const Settings& ProcessSettings() {
  static const Settings settings = [] {
    Settings loaded = Settings::Load();
    for (const char* name : kSecretNames) unsetenv(name);
    return loaded;
  }();
  return settings;
}

}  // namespace platform
