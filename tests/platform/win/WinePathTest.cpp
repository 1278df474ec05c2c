/*
 * Checks MapWindowsPath against a real directory tree with symbolic links, built anew in a
 * temporary directory for each test. One table varies the Windows path while the prefix stays
 * fixed; the other varies the prefix and home while the path stays fixed. Expected results are
 * written relative to the tree and joined to its root, then compared as text, so the drive link's
 * own name and a trailing slash count as part of the answer.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "WinePath.h"

using velmora::platform::MapWindowsPath;

namespace fs = std::filesystem;

namespace {

// Opening the stream creates an empty file, and the end of the statement closes it. The tests look
// at names, so no content is needed.
void Touch(const fs::path& path) { std::ofstream{path}; }

// A prefix laid out as Wine lays one out, with names in mixed case; a second prefix under
// HOME/.wine, and the broken prefixes a user's environment may point at.
class WinePathTest : public testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion leaves SetUp at once, so nothing below is created from an unusable root.
    ASSERT_TRUE(directory_.isValid());
    const fs::path prefix = root_ / "prefix";
    fs::create_directories(prefix / "drive_c/Windows/Media");
    // Differs from the directory above in case alone, which takes a case-sensitive file system.
    // The pair lets the table tell an exact match from a match by case.
    fs::create_directories(prefix / "drive_c/Windows/media");
    fs::create_directories(prefix / "data");
    fs::create_directories(prefix / "dosdevices");
    // Link targets are resolved from the directory holding the link, so this one leads from
    // dosdevices back up to the prefix's drive_c.
    fs::create_directory_symlink("../drive_c", prefix / "dosdevices/c:");
    fs::create_directory_symlink("../data", prefix / "dosdevices/d:");
    // A link to another drive's link, which still ends at drive_c. The next two point at each
    // other and never end anywhere.
    fs::create_symlink("c:", prefix / "dosdevices/e:");
    fs::create_symlink("h:", prefix / "dosdevices/g:");
    fs::create_symlink("g:", prefix / "dosdevices/h:");
    Touch(prefix / "drive_c/Windows/Media/Dign.WAV");
    Touch(prefix / "drive_c/Windows/media/dign.wav");
    Touch(prefix / "drive_c/Windows/media/\xC3\xA9t\xC3\xA9.wav");  // "été.wav"
    // The same name stands in the drive, the prefix and the root above it, so a path that climbs
    // too far would find a file and show up as a wrong result.
    Touch(prefix / "drive_c/secret.txt");
    Touch(prefix / "secret.txt");
    Touch(root_ / "secret.txt");
    Touch(prefix / "data/sound.wav");

    // Here c: is a plain directory instead of a link, and home.wav exists in this prefix alone, so
    // finding it proves which prefix was used.
    fs::create_directories(root_ / "home/.wine/dosdevices/c:/windows");
    Touch(root_ / "home/.wine/dosdevices/c:/windows/home.wav");
    Touch(root_ / "regular-file");
    fs::create_symlink("loop-b", root_ / "loop-a");
    fs::create_symlink("loop-a", root_ / "loop-b");
  }

  std::optional<std::string> Map(std::string_view windowsPath) const {
    return MapWindowsPath(windowsPath, {.winePrefix = Under("prefix"), .home = Under("home")});
  }

  std::string Under(const char* relative) const { return (root_ / relative).string(); }

  // Must be declared before root_, which is initialised from its path. Its destructor removes the
  // whole tree.
  QTemporaryDir directory_;
  const fs::path root_{directory_.path().toStdString()};
};

struct PathCase {
  const char* name;
  std::string_view windowsPath;
  const char* expected;  // relative to the prefix; nullptr where nothing is found
};

// Names are chosen one component at a time. For MEDIA neither directory matches exactly, and Media
// sorts before media because M is the lower byte; an exact Media is likewise kept although
// dign.wav has its exact match in media. The system32 row passes without such a directory in the
// tree, so the step back does not depend on it existing. The row with a NUL gives its length, 10 +
// 1 + 17 = 28, because a view made from the bare literal would end at the NUL.
const PathCase kPathCases[] = {
    {"ExactCaseWhereItExists", "c:\\windows\\media\\dign.wav",
     "dosdevices/c:/Windows/media/dign.wav"},
    {"FirstInByteOrderAmongCaseMatches", "C:\\WINDOWS\\MEDIA\\DIGN.WAV",
     "dosdevices/c:/Windows/Media/Dign.WAV"},
    {"CaseMatchOnlyWhereNoExactName", "c:\\Windows\\Media\\dign.wav",
     "dosdevices/c:/Windows/Media/Dign.WAV"},
    {"CaseBeyondAscii", "c:\\windows\\media\\\xC3\x89T\xC3\x89.WAV",
     "dosdevices/c:/Windows/media/\xC3\xA9t\xC3\xA9.wav"},
    {"ForwardSlashes", "c:/windows/media\\dign.wav", "dosdevices/c:/Windows/media/dign.wav"},
    {"DoubledSeparators", "c:\\\\windows\\\\media\\dign.wav",
     "dosdevices/c:/Windows/media/dign.wav"},
    {"TrailingSeparatorNamesADirectory", "c:\\windows\\media\\", "dosdevices/c:/Windows/media/"},
    {"TrailingSeparatorAfterAFile", "c:\\windows\\media\\dign.wav\\",
     "dosdevices/c:/Windows/media/dign.wav/"},
    {"DotComponents", "c:\\.\\windows\\.\\media\\dign.wav", "dosdevices/c:/Windows/media/dign.wav"},
    {"DotDotTakesBackAComponent", "c:\\windows\\system32\\..\\media\\dign.wav",
     "dosdevices/c:/Windows/media/dign.wav"},
    {"DotDotStopsAtTheDriveRoot", "c:\\..\\..\\..\\secret.txt", "dosdevices/c:/secret.txt"},
    {"DotDotCannotReachThePrefix", "c:\\..\\dosdevices\\c:\\windows", nullptr},
    {"DriveRoot", "c:\\", "dosdevices/c:"},
    {"OtherDrive", "D:\\Sound.wav", "dosdevices/d:/sound.wav"},
    {"DriveThroughALink", "e:\\windows\\media\\dign.wav", "dosdevices/e:/Windows/media/dign.wav"},
    {"DriveALinkLoop", "g:\\windows\\media\\dign.wav", nullptr},
    {"DriveRootALinkLoop", "g:\\", nullptr},
    {"UnknownDrive", "q:\\dign.wav", nullptr},
    {"MissingFile", "c:\\windows\\media\\chimes.wav", nullptr},
    {"FileUsedAsADirectory", "c:\\windows\\media\\dign.wav\\more", nullptr},
    {"NoDrive", "\\windows\\media\\dign.wav", nullptr},
    {"DriveRelative", "c:windows\\media\\dign.wav", nullptr},
    {"BareDrive", "c:", nullptr},
    {"Unc", "\\\\server\\share\\dign.wav", nullptr},
    {"Empty", "", nullptr},
    {"EmbeddedNul", std::string_view("c:\\windows\0/../../secret.txt", 28), nullptr},
};

TEST_F(WinePathTest, MapsEachPathWithinItsDrive) {
  for (const PathCase& c : kPathCases) {
    SCOPED_TRACE(c.name);
    const std::optional<std::string> mapped = Map(c.windowsPath);
    if (c.expected == nullptr) {
      EXPECT_EQ(mapped, std::nullopt);
    } else {
      EXPECT_EQ(mapped, (root_ / "prefix" / c.expected).string());
    }
  }
}

struct EnvironmentCase {
  const char* name;
  const char* winePrefix;  // relative to the test's root; nullptr for unset
  const char* home;        // likewise
  const char* expected;    // relative to the test's root; nullptr where nothing is found
};

const EnvironmentCase kEnvironmentCases[] = {
    {"PrefixFromWinePrefix", "prefix", nullptr, "prefix/dosdevices/c:/Windows/media/dign.wav"},
    {"WinePrefixBeforeHome", "prefix", "home", "prefix/dosdevices/c:/Windows/media/dign.wav"},
    {"NeitherSet", nullptr, nullptr, nullptr},
    {"WinePrefixMissing", "absent", "home", nullptr},
    {"WinePrefixAFile", "regular-file", "home", nullptr},
    {"WinePrefixALinkLoop", "loop-a", "home", nullptr},
};

TEST_F(WinePathTest, FindsThePrefixFromTheEnvironment) {
  // Unset is passed on as an empty string. The null pointer must be caught here, since a path
  // cannot be built from it.
  const auto under = [this](const char* relative) {
    return relative == nullptr ? std::string() : Under(relative);
  };
  for (const EnvironmentCase& c : kEnvironmentCases) {
    SCOPED_TRACE(c.name);
    // The path needs both kinds of match: media exists exactly, while windows and dign.WAV are
    // found by case as Windows and dign.wav.
    const std::optional<std::string> mapped = MapWindowsPath(
        "c:\\windows\\media\\dign.WAV", {.winePrefix = under(c.winePrefix), .home = under(c.home)});
    if (c.expected == nullptr) {
      EXPECT_EQ(mapped, std::nullopt);
    } else {
      EXPECT_EQ(mapped, Under(c.expected));
    }
  }
}

TEST_F(WinePathTest, DefaultPrefixIsDotWineInHome) {
  EXPECT_EQ(MapWindowsPath("C:\\Windows\\HOME.WAV", {.winePrefix = "", .home = Under("home")}),
            Under("home/.wine/dosdevices/c:/windows/home.wav"));
}

TEST_F(WinePathTest, RelativePrefixIsRefused) {
  // Relative to the working directory, which nothing here chose.
  ASSERT_TRUE(fs::exists(root_ / "prefix"));
  // The working directory belongs to the whole process, so it is put back straight after the call,
  // before the result is checked and before the temporary tree is removed.
  const fs::path previous = fs::current_path();
  // From here the relative name does lead to a complete prefix holding the file, so an empty
  // result cannot be put down to a missing one.
  fs::current_path(root_);
  const std::optional<std::string> mapped =
      MapWindowsPath("c:\\windows\\media\\dign.wav", {.winePrefix = "prefix", .home = ""});
  fs::current_path(previous);
  EXPECT_EQ(mapped, std::nullopt);
}

}  // namespace
