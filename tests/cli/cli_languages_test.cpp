// The command line in the user's language: its help, wrong usage and questions follow --lang, else the
// language chosen in the window; command and option names stay as they are typed.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "cli/cli_fixture.h"

namespace orvane {
namespace {

using testing::CliRun;
using testing::CliTest;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// The first word of each entry of a help section ("Commands" in English), as the shell completion
// reads them: lines indented by two spaces, up to the blank line that ends the section.
std::vector<std::string> sectionWords(const std::string& help, const std::string& heading) {
  std::vector<std::string> words;
  std::istringstream lines(help);
  bool inside = false;
  for (std::string line; std::getline(lines, line);) {
    if (line == heading) {
      inside = true;
    } else if (inside && line.empty()) {
      break;
    } else if (inside && line.starts_with("  ") && line[2] != ' ') {
      words.push_back(line.substr(2, line.find(' ', 2) - 2));
    }
  }
  return words;
}

TEST_F(CliTest, HelpIsInTheLanguageWithTheSameCommandsAndOptions) {
  struct Case {
    std::string language, commands, options, exitStatus;
  };
  const Case cases[] = {
      {"en", "Commands:", "Options:", "Exit status: 0 done;"},
      {"es", "Comandos:", "Opciones:", "Estado de salida: 0 hecho;"},
      {"fr", "Commandes :", "Options :", "Code de sortie : 0 fait ;"},
  };
  const std::string english = testing::runCli({"--lang", "en", "--help"}, home.path()).out;
  const auto commands = sectionWords(english, "Commands:");
  const auto options = sectionWords(english, "Options:");
  EXPECT_THAT(commands, ::testing::Contains("import-ics"));
  EXPECT_THAT(options, ::testing::Contains("--lang"));
  for (const Case& c : cases) {
    const CliRun help = testing::runCli({"--help", "--lang", c.language}, home.path());
    EXPECT_EQ(help.status, 0) << c.language;
    EXPECT_EQ(sectionWords(help.out, c.commands), commands) << c.language;
    EXPECT_EQ(sectionWords(help.out, c.options), options) << c.language;
    EXPECT_THAT(help.out, HasSubstr(c.exitStatus)) << c.language;
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);) {
      std::size_t columns = 0;
      for (const char ch : line) columns += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
      EXPECT_LE(columns, 100u) << c.language << ": " << line;
    }
  }
}

TEST_F(CliTest, HelpAndWrongUsageSpeakTheStoredLanguageWithoutCreatingAnything) {
  std::filesystem::create_directory(dataDir());
  writeFile("data/preferences.json", R"({"language_code": "fr"})");
  const CliRun help = run({"--help"});
  EXPECT_THAT(help.out, StartsWith("Utilisation : orvane [--data-dir DIR]"));
  const CliRun wrong = run({"frobnicate"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_THAT(wrong.err, StartsWith("orvane: commande inconnue « frobnicate »\n\nUtilisation : orvane"));
  EXPECT_THAT(wrong.err, HasSubstr("Lancez « orvane --help » pour en savoir plus."));
  // --lang outranks the stored choice, also for a value that is wrong.
  EXPECT_THAT(run({"--lang", "es", "done", "12", "four"}).err,
              StartsWith("orvane: RATING debe ser un número entero, no 'four'\n\nUso: orvane"));
  EXPECT_THAT(run({"--lang", "en", "sessions", "--from", "tomorrow"}).err,
              StartsWith("orvane: 'tomorrow' is not a day of the form YYYY-MM-DD\n"));
  // A language without a catalogue names the choices in the stored language.
  EXPECT_THAT(run({"--lang", "de", "plan"}).err, StartsWith("orvane: --lang accepte l’un de en es fr"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataDir()), {}), 1) << "only preferences.json";
}

}  // namespace
}  // namespace orvane
