/*
 * Checks that the executable's version information agrees with itself: the string table's name
 * with its language and code page, and the version strings with the numeric versions.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "VersionInfo.h"

using velmora::platform::ExecutableVersionInfo;
using velmora::platform::VersionInfo;

namespace {

// An unknown key gives an empty view, which equals no dotted version, so a missing string fails
// the comparison.
std::string_view StringValue(std::string_view key) {
  for (const auto& entry : ExecutableVersionInfo().strings) {
    if (entry.key == key) return entry.value;
  }
  return {};
}

std::string Dotted(const std::array<std::uint16_t, 4>& version) {
  char text[32];
  // Four numbers of at most 65535 and three dots take 23 characters, which fit with the
  // terminator.
  std::snprintf(text, sizeof text, "%u.%u.%u.%u", version[0], version[1], version[2], version[3]);
  return text;
}

TEST(VersionInfoTest, StringTableIsNamedAfterItsLanguageAndCodePage) {
  const VersionInfo& info = ExecutableVersionInfo();
  char name[16];
  // Language 0x0409 with code page 1252, for example, gives "040904E4".
  std::snprintf(name, sizeof name, "%04X%04X", info.language, info.codePage);
  EXPECT_EQ(info.stringTable, name);
}

TEST(VersionInfoTest, VersionStringsSpellTheFixedVersions) {
  const VersionInfo& info = ExecutableVersionInfo();
  EXPECT_EQ(StringValue("FileVersion"), Dotted(info.fileVersion));
  EXPECT_EQ(StringValue("ProductVersion"), Dotted(info.productVersion));
}

TEST(VersionInfoTest, StringsComeInTheirStoredOrderWithNoneEmpty) {
  constexpr std::string_view kKeys[] = {"CompanyName",  "FileDescription", "FileVersion",
                                        "InternalName", "LegalTrademarks", "OriginalFilename",
                                        "ProductName",  "ProductVersion"};
  const auto& strings = ExecutableVersionInfo().strings;
  // Asserted first, because the loop uses the table's size to index kKeys.
  ASSERT_EQ(std::size(kKeys), strings.size());
  for (std::size_t i = 0; i < strings.size(); ++i) {
    EXPECT_EQ(strings[i].key, kKeys[i]);
    EXPECT_FALSE(strings[i].value.empty()) << strings[i].key;
  }
}

}  // namespace
