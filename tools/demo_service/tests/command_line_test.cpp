/*
 * Checks that ParseCommandLine builds a CommandLine from an argument list and an environment
 * lookup, or refuses with an error text. Every test goes through the local Parse helper, which
 * answers lookups from a map instead of the process environment, so a case can drop or change
 * single variables. The tests cover the defaults, values taken from options and from the
 * environment, each refusal reason, and the dump mode, which needs no account settings.
 */
#include "tools/demo_service/command_line.h"

#include <gtest/gtest.h>

#include <map>

namespace demo_service {
namespace {

// The settings a serving run needs: account name, password and a content key of 32 characters.
// Tests copy this map and alter it to build the refusal cases.
const std::map<std::string, std::string> kFullEnvironment = {
    {"KAVLEN_USERNAME", "acct"},
    {"KAVLEN_PASSWORD", "secret"},
    {"KAVLEN_CONTENT_KEY", "0123456789abcdef0123456789abcdef"},
};

// Defaults to the full settings, so a test passes its own map only when it wants a variable
// missing or changed.
ParsedCommandLine Parse(const std::vector<std::string>& arguments,
                        const std::map<std::string, std::string>& environment = kFullEnvironment) {
  // The lookup returns a pointer into the map's own string, which stays valid because the map
  // outlives the call. A name that is not in the map yields nullptr, as getenv would.
  return ParseCommandLine(arguments, [&environment](const char* name) -> const char* {
    const auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
  });
}

TEST(ParseCommandLine, TakesTheAccountFromTheEnvironmentAndTheOptions) {
  // With no options only the environment counts: the company falls back to a built-in name, both
  // ports are 0, the seed is 1 and commentary turns every 30 s.
  const ParsedCommandLine defaults = Parse({});
  ASSERT_TRUE(defaults.commandLine) << defaults.error;
  const CommandLine& line = *defaults.commandLine;
  EXPECT_EQ(line.config.account.username, "acct");
  EXPECT_EQ(line.config.account.password, "secret");
  EXPECT_EQ(line.config.account.company, "VELTRANO");
  EXPECT_EQ(line.port, 0);
  EXPECT_EQ(line.controlPort, 0);
  EXPECT_EQ(line.seed, 1u);
  EXPECT_EQ(line.extraStocks, 0);
  EXPECT_EQ(line.config.commentarySeconds, 30);
  EXPECT_FALSE(line.dump);

  auto environment = kFullEnvironment;
  // The company is taken from its own variable when that is set, while options such as --username
  // override what the environment gave.
  environment["KAVLEN_COMPANY"] = "OTHERCO";
  const ParsedCommandLine given =
      Parse({"--port", "8080", "--control-port", "65535", "--seed", "42", "--stocks-extra", "80000", "--log-file",
             "/tmp/x.log", "--username", "other", "--commentary-seconds", "5"},
            environment);
  ASSERT_TRUE(given.commandLine) << given.error;
  EXPECT_EQ(given.commandLine->port, 8080);
  // 65535 is the highest port accepted; the next test shows that 65536 is refused.
  EXPECT_EQ(given.commandLine->controlPort, 65535);
  EXPECT_EQ(given.commandLine->seed, 42u);
  // 80000 is the largest extra count accepted; 80001 is refused on the client's size limits.
  EXPECT_EQ(given.commandLine->extraStocks, 80000);
  EXPECT_EQ(given.commandLine->config.logFile, "/tmp/x.log");
  EXPECT_EQ(given.commandLine->config.account.username, "other");
  EXPECT_EQ(given.commandLine->config.account.company, "OTHERCO");
  EXPECT_EQ(given.commandLine->config.commentarySeconds, 5);
}

TEST(ParseCommandLine, RefusesBadOptionsAndMissingSettings) {
  struct Case {
    std::vector<std::string> arguments;
    std::map<std::string, std::string> environment;
    std::string errorPart;
  };
  auto withoutPassword = kFullEnvironment;
  withoutPassword.erase("KAVLEN_PASSWORD");
  auto shortKey = kFullEnvironment;
  shortKey["KAVLEN_CONTENT_KEY"] = "0123456789abcdef";
  auto withoutName = kFullEnvironment;
  withoutName.erase("KAVLEN_USERNAME");
  // Each case keeps only part of the expected message, so the wording around it may change. A
  // missing value, a number out of range, an unknown option such as --password, --dump-dataset
  // with only one value, and a missing or wrong-length variable each cause a refusal.
  const Case cases[] = {
      {{"--port"}, kFullEnvironment, "--port needs"},
      {{"--port", "65536"}, kFullEnvironment, "--port needs"},
      {{"--control-port", "-1"}, kFullEnvironment, "--control-port needs"},
      {{"--seed", "x"}, kFullEnvironment, "--seed needs"},
      {{"--stocks-extra", "0"}, kFullEnvironment, "--stocks-extra needs"},
      {{"--stocks-extra", "80001"}, kFullEnvironment, "the client's limits of 2^25 characters and 128 MiB"},
      {{"--commentary-seconds", "0"}, kFullEnvironment, "--commentary-seconds needs"},
      {{"--password", "secret"}, kFullEnvironment, "unknown option --password"},
      {{"--log-file"}, kFullEnvironment, "--log-file needs"},
      {{"--dump-dataset", "extra"}, kFullEnvironment, "--dump-dataset needs"},
      {{}, withoutPassword, "KAVLEN_PASSWORD"},
      {{}, shortKey, "KAVLEN_CONTENT_KEY"},
      {{}, withoutName, "KAVLEN_USERNAME"},
  };
  for (const Case& c : cases) {
    const ParsedCommandLine parsed = Parse(c.arguments, c.environment);
    // A refusal must yield no CommandLine at all, not a partly filled one.
    EXPECT_FALSE(parsed.commandLine) << c.errorPart;
    EXPECT_NE(parsed.error.find(c.errorPart), std::string::npos) << parsed.error;
  }
}

TEST(ParseCommandLine, DumpingNeedsNoAccount) {
  // The empty environment shows that the dump mode asks for no account and no key.
  const ParsedCommandLine parsed = Parse({"--dump-dataset", "benchmark5000", "/tmp/out.json"}, {});
  ASSERT_TRUE(parsed.commandLine) << parsed.error;
  ASSERT_TRUE(parsed.commandLine->dump);
  EXPECT_EQ(parsed.commandLine->dump->dataSet, "benchmark5000");
  EXPECT_EQ(parsed.commandLine->dump->path, "/tmp/out.json");
}

}  // namespace
}  // namespace demo_service
