/*
 * Runs a separate probe program once per table row, each under its own set of locale variables,
 * and checks the date line it prints. A row's variables go into a cleaned copy of the environment,
 * the child's standard output comes back split into lines, and the test compares these with the
 * row's caption. The rows share no state, so they can run in any order. Names that are empty,
 * unknown, malformed or overlong are expected to give the English line with colons.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <ostream>
#include <utility>
#include <vector>

namespace {

using Variables = std::vector<std::pair<const char*, QString>>;

struct LocaleCase {
  const char* name;
  Variables variables;  // set on top of an environment without any locale variable
  // The whole first line of output, compared as UTF-8 bytes.
  const char* caption;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const LocaleCase& c, std::ostream* out) { *out << c.name; }

// The user's locale is fixed when a process starts, so each case starts the clock in a
// process of its own and reads back its date line.
class BadInputLocaleTest : public testing::TestWithParam<LocaleCase> {
 protected:
  static QStringList RunClock(const Variables& variables) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // keys() returns a list of its own, so removing entries inside the loop does not disturb the
    // iteration.
    for (const QString& name : env.keys()) {
      if (name == "LANG" || name == "LANGUAGE" || name.startsWith("LC_")) env.remove(name);
    }
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DBUS_SYSTEM_BUS_ADDRESS", "DISPLAY"})
      env.remove(name);
    // Overrides an inherited platform, which the probe would otherwise keep: it chooses offscreen
    // itself only when the variable is absent.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // An empty value is still inserted, so the child sees a variable that is set but empty, unlike
    // one that is missing.
    for (const auto& [name, value] : variables) env.insert(name, value);
    QProcess clock;
    clock.setProcessEnvironment(env);
    clock.start(QStringLiteral(INPUT_CAPTION_PROBE), {});
    // The wait has no time limit and returns false when the program could not be started. A crash
    // shows in the exit status, an ordinary failure in the exit code.
    if (!clock.waitForFinished(-1) || clock.exitStatus() != QProcess::NormalExit ||
        clock.exitCode() != 0) {
      // A fatal assertion cannot be used in a function that returns a value, so the empty list
      // stops the caller at its size check.
      ADD_FAILURE() << "the clock ended badly: " << clock.readAllStandardError().toStdString();
      return {};
    }
    return QString::fromUtf8(clock.readAllStandardOutput()).split('\n');
  }
};

TEST_P(BadInputLocaleTest, DateLineFollowsTheLocaleAndThePanelShowsIt) {
  const LocaleCase& c = GetParam();
  const QStringList lines = RunClock(c.variables);
  // Three printed lines end in three newlines and split into four parts, the last one empty. No
  // output at all gives a single empty part and stops here, before the indexing.
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines[0].toStdString(), c.caption);
  EXPECT_EQ(lines[1], lines[0]) << "the panel paints its caption";
  // toInt gives 0 for text that is not a number, so a garbled count fails too.
  EXPECT_GT(lines[2].toInt(), 0) << "the panel inked nothing";
}

// Must stay above the table, which copies it during initialisation; within a file that runs in
// order of definition.
const QString kTooLong(5000, 'x');

// Thursday 5 August 1999, 9:05:07.
const LocaleCase kLocaleCases[] = {
    {"NoLocaleVariable", {}, "Thursday 5 August 1999 - 9:05:07"},
    {"EmptyVariables",
     {{"LC_ALL", ""}, {"LC_TIME", ""}, {"LANG", ""}},
     "Thursday 5 August 1999 - 9:05:07"},
    {"EmptyLcAllLeavesLang",
     {{"LC_ALL", ""}, {"LANG", "it_IT.UTF-8"}},
     "giovedì 5 agosto 1999 - 9:05:07"},
    {"LcAllC", {{"LC_ALL", "C"}, {"LANG", "it_IT.UTF-8"}}, "Thursday 5 August 1999 - 9:05:07"},
    {"LcAllPosix",
     {{"LC_ALL", "POSIX"}, {"LANG", "it_IT.UTF-8"}},
     "Thursday 5 August 1999 - 9:05:07"},
    {"LcTimeC", {{"LC_TIME", "C"}, {"LANG", "ja_JP.UTF-8"}}, "Thursday 5 August 1999 - 9:05:07"},
    {"LangCUtf8", {{"LANG", "C.UTF-8"}}, "Thursday 5 August 1999 - 9:05:07"},
    {"UnknownName", {{"LANG", "xx_YY.UTF-8"}}, "Thursday 5 August 1999 - 9:05:07"},
    {"UnknownLcTimeOverAKnownLang",
     {{"LC_TIME", "klingon"}, {"LANG", "it_IT.UTF-8"}},
     "Thursday 5 August 1999 - 9:05:07"},
    {"NameLikeAPath", {{"LANG", "../../../../etc/passwd"}}, "Thursday 5 August 1999 - 9:05:07"},
    {"NameOfPunctuation", {{"LANG", "_.@"}}, "Thursday 5 August 1999 - 9:05:07"},
    {"NameTooLong", {{"LANG", kTooLong}}, "Thursday 5 August 1999 - 9:05:07"},
    {"SeparatorADot", {{"LANG", "fi_FI.UTF-8"}}, "torstai 5 elokuu 1999 - 9.05.07"},
    {"SeparatorADotInLcTime",
     {{"LC_TIME", "da_DK.UTF-8"}, {"LANG", "it_IT.UTF-8"}},
     "torsdag 5 august 1999 - 9.05.07"},
    {"SeparatorOfThreeCharacters", {{"LANG", "fr_CA.UTF-8"}}, "jeudi 5 août 1999 - 9:05:07"},
    {"SeparatorOfSeveralNonLatinCharacters",
     {{"LANG", "dz_BT.UTF-8"}},
     "གཟའ་པ་སངས་ 5 སྤྱི་ཟླ་བརྒྱད་པ་ 1999 - 9:05:07"},
    {"Greek", {{"LANG", "el_GR.UTF-8"}}, "Πέμπτη 5 Αύγουστος 1999 - 9:05:07"},
    {"GreekInItsOwnCodeSet", {{"LANG", "el_GR.ISO-8859-7"}}, "Πέμπτη 5 Αύγουστος 1999 - 9:05:07"},
    {"Japanese", {{"LC_ALL", "ja_JP.UTF-8"}}, "木曜日 5 8月 1999 - 9:05:07"},
    {"JapaneseInItsOwnCodeSet", {{"LC_ALL", "ja_JP.eucJP"}}, "木曜日 5 8月 1999 - 9:05:07"},
    {"ArabicRightToLeft", {{"LANG", "ar_EG.UTF-8"}}, "الخميس 5 أغسطس 1999 - 9:05:07"},
    // The weekday ends in an ASCII colon, which stays a letter of the name.
    {"NameWithAColon", {{"LANG", "sa_IN.UTF-8"}}, "गुरुवासर: 5 अगस्तमासः 1999 - 9:05:07"},
    {"NameWithAnApostrophe", {{"LANG", "kln_KE.UTF-8"}}, "Koang’wan 5 Rooptui 1999 - 9:05:07"},
};

INSTANTIATE_TEST_SUITE_P(Locales, BadInputLocaleTest, testing::ValuesIn(kLocaleCases),
                         [](const testing::TestParamInfo<LocaleCase>& info) {
                           return info.param.name;
                         });

}  // namespace
