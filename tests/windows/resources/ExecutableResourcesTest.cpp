// The Windows executable's own resources, read as Windows reads them: the version information
// a file's properties show, the one icon group with its 32 x 32 16-colour image, the form's
// description and caption icon, and the manifest.
//   executable_resources_test PATH_OF_Velmora_3.exe
#define NOMINMAX
#define UNICODE
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Set by main before the tests run; the fixture and the version test both open this path.
std::wstring executable;

// "/tmp/a.exe" becomes "Z:\tmp\a.exe". Each byte turns into one wide character with no decoding,
// so the path has to be ASCII.
std::wstring Widen(const char* path) {
  std::wstring wide;
  // A Linux path is Wine's drive Z:.
  if (path[0] == '/') wide = L"Z:";
  for (const char* c = path; *c; ++c) wide += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
  return wide;
}

class ExecutableResources : public testing::Test {
 protected:
  void SetUp() override {
    // Mapped as data, the executable's code does not run and its architecture need not match this
    // test's.
    module = LoadLibraryExW(executable.c_str(), nullptr,
                            LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr) << "cannot open "
                               << std::string(executable.begin(), executable.end());
  }
  void TearDown() override {
    // GoogleTest calls TearDown even after a fatal failure in SetUp, when there is no module to
    // free.
    if (module) FreeLibrary(module);
  }

  // Copies a resource out of the module, so the result does not depend on the mapping. A missing
  // resource gives an empty string, which the callers' size and content checks then report.
  std::string Bytes(const wchar_t* name, const wchar_t* type) const {
    HRSRC found = FindResourceW(module, name, type);
    if (!found) return {};
    const void* bytes = LockResource(LoadResource(module, found));
    return std::string(static_cast<const char*>(bytes), SizeofResource(module, found));
  }

  HMODULE module = nullptr;
};

std::wstring VersionString(const std::vector<char>& info, const std::wstring& key) {
  wchar_t* value = nullptr;
  UINT length = 0;
  const std::wstring path = L"\\StringFileInfo\\041004E4\\" + key;
  if (!VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &length))
    return L"<none>";
  return std::wstring(value, length && value[length - 1] == 0 ? length - 1 : length);
}

TEST_F(ExecutableResources, VersionInformationIsItaliansTableOfStrings) {
  const DWORD size = GetFileVersionInfoSizeW(executable.c_str(), nullptr);
  ASSERT_GT(size, 0u);
  std::vector<char> info(size);
  ASSERT_TRUE(GetFileVersionInfoW(executable.c_str(), 0, size, info.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  // Each half holds two 16-bit numbers, high word first: 1.1 here and 3.3 below make 1.1.3.3.
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010001u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0x00030003u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010001u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0x00030003u);
  // Only flags whose bit is set in the mask are valid, so the others are left out.
  EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0u);
  EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

  WORD* translation = nullptr;
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                             reinterpret_cast<void**>(&translation), &length));
  // Here the length is in bytes: one pair of 16-bit words, so exactly one language is declared.
  ASSERT_EQ(length, 4u);
  EXPECT_EQ(translation[0], 0x0410);
  EXPECT_EQ(translation[1], 1252);

  const std::pair<const wchar_t*, const wchar_t*> expected[] = {
      {L"FileDescription", L"Orologio analogico"},
      {L"FileVersion", L"1.1.3.3"},
      {L"InternalName", L"Velmora_3"},
      {L"LegalTrademarks", L"***********"},
      {L"OriginalFilename", L"Velmora_3"},
      {L"ProductName", L"Velmora"},
      {L"ProductVersion", L"1.1.3.3"},
  };
  for (const auto& [key, value] : expected)
    EXPECT_EQ(VersionString(info, key), value) << std::string(key, key + wcslen(key));
  EXPECT_NE(VersionString(info, L"CompanyName").find(L'@'), std::wstring::npos);
}

// MAINICON is the only icon group, in Italian; its 32 x 32 image has 16 colours.
TEST_F(ExecutableResources, MainIconIsTheOnlyIconGroupWithA16Colour32PixelImage) {
  std::vector<std::wstring> groups;
  // The lambda captures nothing so that it can serve as a C callback; the vector reaches it
  // through the LONG_PTR argument. A numeric name is not a pointer to text and must not be read as
  // one, so "#" is recorded for it.
  EnumResourceNamesW(
      module, RT_GROUP_ICON,
      [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) -> BOOL {
        reinterpret_cast<std::vector<std::wstring>*>(found)->push_back(IS_INTRESOURCE(name) ? L"#"
                                                                                            : name);
        return TRUE;
      },
      reinterpret_cast<LONG_PTR>(&groups));
  EXPECT_EQ(groups, std::vector<std::wstring>{L"MAINICON"});
  EXPECT_NE(FindResourceExW(module, RT_GROUP_ICON, L"MAINICON",
                            MAKELANGID(LANG_ITALIAN, SUBLANG_ITALIAN)),
            nullptr);

  const std::string group = Bytes(L"MAINICON", RT_GROUP_ICON);
  ASSERT_GE(group.size(), 6u);
  // A group is a 6-byte header, with the count at offset 4, followed by 14-byte entries: the third
  // starts at 6 + 28 = 34. The count's low byte is enough for fewer than 256 images.
  const int count = static_cast<unsigned char>(group[4]);
  bool sixteenColours32 = false;
  std::vector<int> sizes;
  for (int i = 0; i < count; ++i) {
    const auto* entry = reinterpret_cast<const unsigned char*>(group.data() + 6 + 14 * i);
    // The width is a single byte, so 256 is stored as 0.
    const int width = entry[0] == 0 ? 256 : entry[0];
    sizes.push_back(width);
    // Bits per pixel, low byte first; 16 colours need 4.
    const int bits = entry[6] | entry[7] << 8;
    if (width == 32 && entry[2] == 16 && bits == 4) sixteenColours32 = true;
  }
  EXPECT_TRUE(sixteenColours32);
  for (const int size : {16, 24, 48, 256})
    EXPECT_NE(std::find(sizes.begin(), sizes.end(), size), sizes.end()) << size;
}

TEST_F(ExecutableResources, FormDescriptionCaptionIconAndManifestAreThere) {
  const std::string form = Bytes(L"TFORM1", RT_RCDATA);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(form.rfind("object Form1: TForm1", 0), 0u);
  const std::string icon = Bytes(L"FORMICON", RT_RCDATA);
  // The smallest icon file with an image listed: a 6-byte header and one 16-byte entry.
  ASSERT_GE(icon.size(), 22u);
  // The explicit length keeps the null bytes, at which the literal would otherwise end.
  EXPECT_EQ(icon.substr(0, 4), std::string("\0\0\1\0", 4)) << "an icon file";
  const std::string manifest = Bytes(MAKEINTRESOURCEW(1), RT_MANIFEST);
  EXPECT_NE(manifest.find("PerMonitorV2"), std::string::npos);
  EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest has already removed its own flags, so just the program name and the path should
  // remain.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s Velmora_3.exe\n", argv[0]);
    return 2;
  }
  executable = Widen(argv[1]);
  return RUN_ALL_TESTS();
}
