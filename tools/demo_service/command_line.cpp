/*
 * Turns the argument list and the environment into a CommandLine. The environment fills the
 * account and the content key first; then each option overrides fields and consumes the arguments
 * that hold its values. At the end the account and key are checked, except when a dump was asked
 * for. The first bad option stops parsing, and its message goes in ParsedCommandLine.error.
 */
#include "tools/demo_service/command_line.h"

#include <cstdint>
#include <stdexcept>

#include "tools/demo_service/content_cipher.h"
#include "tools/demo_service/sample_market.h"

namespace demo_service {
namespace {

constexpr char kDefaultCompany[] = "VELTRANO";

// Only plain digits, at most 19 of them, pass, so signs, blanks and negative numbers are refused.
// A 19-digit value above the long long range makes stoll throw out_of_range, which is caught here
// and counts as a refusal.
std::optional<long long> ParseNumber(const std::string& text, long long low, long long high) {
  if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  try {
    const long long value = std::stoll(text);
    if (value < low || value > high) return std::nullopt;
    return value;
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

// An unset variable reads as empty, the same as one set to "", so the later emptiness checks cover
// both cases.
std::string FromEnvironment(const Environment& environment, const char* name) {
  const char* value = environment(name);
  return value ? value : "";
}

ParsedCommandLine Failure(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

std::string UsageText() {
  const std::string extra = std::to_string(kMaxExtraStocks);
  return "usage: kavlen-demo-service [options]\n"
         "  --port N              service port on 127.0.0.1 (0, the default: a free port)\n"
         "  --control-port N      control port on 127.0.0.1 (0, the default: a free port)\n"
         "  --seed N              seed of the sample market (default 1)\n"
         "  --stocks-extra N      add the data set \"extra\" of N stocks (1 to " + extra + ")\n"
         "  --log-file PATH       append the request log to PATH as well\n"
         "  --commentary-seconds N  a new commentary every N seconds (1 to 86400, default 30)\n"
         "  --username NAME       account name (default: KAVLEN_USERNAME)\n"
         "  --company NAME        company (default: KAVLEN_COMPANY, else VELTRANO)\n"
         "  --dump-dataset NAME PATH  write data set NAME as plain JSON to PATH and exit\n"
         "  --help                this text\n"
         "The password and the content key come from KAVLEN_PASSWORD and KAVLEN_CONTENT_KEY.\n";
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments, const Environment& environment) {
  CommandLine line;
  line.config.account.username = FromEnvironment(environment, "KAVLEN_USERNAME");
  line.config.account.password = FromEnvironment(environment, "KAVLEN_PASSWORD");
  line.config.account.company = FromEnvironment(environment, "KAVLEN_COMPANY");
  // An unset or empty KAVLEN_COMPANY falls back to VELTRANO, and --company can still override it
  // further on.
  if (line.config.account.company.empty()) line.config.account.company = kDefaultCompany;
  line.config.contentKey = FromEnvironment(environment, "KAVLEN_CONTENT_KEY");

  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    // value(offset) points at the argument that many places after the option, or is null past the
    // end of the list.
    const auto value = [&](std::size_t offset = 1) -> const std::string* {
      return i + offset < arguments.size() ? &arguments[i + offset] : nullptr;
    };
    const auto number = [&](long long low, long long high) -> std::optional<long long> {
      // A missing value and a malformed one both give nullopt, so each option reports both with
      // the same message.
      return value() ? ParseNumber(*value(), low, high) : std::nullopt;
    };
    if (option == "--help") {
      line.help = true;
      // --help returns at once with whatever was read so far and skips the account checks.
      return {line, {}};
    } else if (option == "--port" || option == "--control-port") {
      const auto port = number(0, 65535);
      if (!port) return Failure(option + " needs a port number 0..65535");
      (option == "--port" ? line.port : line.controlPort) = static_cast<int>(*port);
      // Steps over the value that was just consumed.
      ++i;
    } else if (option == "--seed") {
      // Seeds are limited to 0..INT64_MAX, so the cast to uint64_t below never wraps.
      const auto seed = number(0, INT64_MAX);
      if (!seed) return Failure("--seed needs a whole number");
      line.seed = static_cast<std::uint64_t>(*seed);
      ++i;
    } else if (option == "--stocks-extra") {
      const auto stocks = number(1, kMaxExtraStocks);
      if (!stocks) {
        return Failure("--stocks-extra needs a number of stocks 1.." + std::to_string(kMaxExtraStocks) +
                       ": a larger data set would pass the client's limits of 2^25 characters and 128 MiB");
      }
      line.extraStocks = static_cast<int>(*stocks);
      ++i;
    } else if (option == "--commentary-seconds") {
      const auto seconds = number(1, 86400);
      if (!seconds) return Failure("--commentary-seconds needs a number of seconds 1..86400");
      line.config.commentarySeconds = static_cast<int>(*seconds);
      ++i;
    } else if (option == "--log-file" || option == "--username" || option == "--company") {
      // A value that is present but empty is refused, so "--username" followed by "" fails. The
      // value is then stored in the field its option names.
      if (!value() || value()->empty()) return Failure(option + " needs a value");
      if (option == "--log-file") line.config.logFile = *value();
      if (option == "--username") line.config.account.username = *value();
      if (option == "--company") line.config.account.company = *value();
      ++i;
    } else if (option == "--dump-dataset") {
      if (!value(1) || !value(2)) return Failure("--dump-dataset needs a data-set name and a file path");
      line.dump = DumpRequest{*value(1), *value(2)};
      // The dump takes two values, the data-set name and then the path, so both are skipped.
      i += 2;
    } else {
      // Any argument not matched above fails here, including a stray value after an option that
      // takes none.
      return Failure("unknown option " + option);
    }
  }

  // Dumping a plain document needs neither the account nor the key.
  if (line.dump) return {line, {}};
  // The account name, the password and then the key length are checked in that order, and only the
  // first thing missing is reported. The key length is the string's size compared with
  // kContentKeyLength.
  if (line.config.account.username.empty()) return Failure("no account name: set KAVLEN_USERNAME or --username");
  if (line.config.account.password.empty()) return Failure("no password: set KAVLEN_PASSWORD");
  if (line.config.contentKey.size() != kContentKeyLength) {
    return Failure("KAVLEN_CONTENT_KEY must be set to a key of 32 characters");
  }
  return {line, {}};
}

}  // namespace demo_service
