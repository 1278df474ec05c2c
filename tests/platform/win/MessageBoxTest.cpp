/*
 * Calls MessageBoxA while a VirtualLoop is alive, which records each box as a request that the
 * test can inspect. The cases check the text and caption converted to UTF-8, the raw bytes kept
 * beside them, and the owner, type and answer. The last one has no loop and expects an exception.
 */
#include <gtest/gtest.h>

#include "RtlErrors.h"
#include "VirtualLoop.h"
#include "WinApiMessageBox.h"

using velmora::platform::MessageBoxRequest;
using velmora::platform::VirtualLoop;

namespace {

TEST(MessageBoxTest, TextInCodePage1252WithEachLineEndingBecomesUtf8Lines) {
  struct Case {
    const char* text;
    const char* shown;
  };
  // A lone \r, a lone \n and the pair \r\n each become one \n, so "\r\r\n" gives two. Byte 0x80 is
  // the euro sign, three bytes in UTF-8.
  const Case cases[] = {
      {"Velmora\r(c) 2024", "Velmora\n(c) 2024"},
      {"one\r\ntwo\nthree\r", "one\ntwo\nthree\n"},
      {"\r\r\n", "\n\n"},
      {"perch\xE8 \x80 \xA9", "perch\xC3\xA8 \xE2\x82\xAC \xC2\xA9"},
      {"", ""},
  };
  for (const Case& c : cases) {
    VirtualLoop loop;
    MessageBoxA(nullptr, c.text, "Titolo\r\xE8", MB_OK);
    ASSERT_EQ(loop.MessageBoxes().size(), 1u);
    const MessageBoxRequest& box = loop.MessageBoxes()[0];
    EXPECT_EQ(box.text, c.shown) << c.text;
    EXPECT_EQ(box.rawText, c.text);
    EXPECT_EQ(box.caption, "Titolo\n\xC3\xA8");
    EXPECT_EQ(box.rawCaption, "Titolo\r\xE8");
  }
}

TEST(MessageBoxTest, OwnerTypeAndAnswerPassThrough) {
  VirtualLoop loop;
  int owner = 0;
  // The handler's return value becomes the result of MessageBoxA.
  loop.OnMessageBox = [](const MessageBoxRequest&) { return 7; };
  EXPECT_EQ(MessageBoxA(&owner, nullptr, nullptr, MB_ICONERROR), 7);
  ASSERT_EQ(loop.MessageBoxes().size(), 1u);
  EXPECT_EQ(loop.MessageBoxes()[0].owner, &owner);
  EXPECT_EQ(loop.MessageBoxes()[0].type, MB_ICONERROR);
  EXPECT_EQ(loop.MessageBoxes()[0].text, "");
  EXPECT_EQ(loop.MessageBoxes()[0].caption, "");
}

TEST(MessageBoxTest, WithNowhereToShowItThrows) {
  EXPECT_THROW(MessageBoxA(nullptr, "text", "caption", MB_OK), Exception);
}

}  // namespace
