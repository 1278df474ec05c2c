/*
 * Pins down how the form description reader reports bad text: the resource, the line, the property
 * and the exact message. A table pairs short broken descriptions with the error each must raise,
 * and one loop parses them and compares the parts of the exception. The limit on nested objects is
 * tested with generated text, and the message format also with exceptions built by hand. Since
 * whole messages are compared, a change of wording in the reader has to be made here too.
 */
#include <gtest/gtest.h>

#include <string>

#include "FormDescription.h"

using velmora::platform::FormDescriptionError;
using velmora::platform::ParseFormDescription;

namespace {

struct ErrorCase {
  const char* text;
  // Counts from 1. An object without its end is reported at the line that opened it, as the end of
  // the text would say little about which one is open.
  int line;
  // Empty when the error belongs to the structure and not to a value; a dotted name such as
  // Font.Style is kept whole.
  const char* property;
  const char* message;  // the whole of what()
};

constexpr ErrorCase kErrors[] = {
    {"", 1, "", "TFORM1:1: expected 'object Name: Class', found no text"},
    {"object Form1 TForm1\nend\n", 1, "",
     "TFORM1:1: malformed object header: expected 'object Name: Class'"},
    {"object F: TF\n  Caption 'x'\nend\n", 2, "",
     "TFORM1:2: malformed line: expected 'Name = value', 'object Name: Class' or 'end'"},
    {"object F: TF\n  inherited B: TB\n  end\nend\n", 2, "",
     "TFORM1:2: malformed line: expected 'Name = value', 'object Name: Class' or 'end'"},
    {"object F: TF\n  Left =\nend\n", 2, "Left", "TFORM1:2: Left: no value"},
    {"object F: TF\n  Left = 1.5\nend\n", 2, "Left", "TFORM1:2: Left: text after the value"},
    {"object F: TF\n  Left = 9223372036854775808\nend\n", 2, "Left",
     "TFORM1:2: Left: integer out of range"},
    {"object F: TF\n  Left = @\nend\n", 2, "Left", "TFORM1:2: Left: malformed value"},
    {"object F: TF\n  Caption = 'abc\nend\n", 2, "Caption",
     "TFORM1:2: Caption: unterminated string"},
    {"object F: TF\n  Caption = 'abc' +\n    'def\nend\n", 3, "Caption",
     "TFORM1:3: Caption: unterminated string"},
    {"object F: TF\n  Caption = 'abc' +\nend\n", 2, "Caption",
     "TFORM1:2: Caption: unterminated string: no string after '+'"},
    {"object F: TF\n  Caption = 'a' 'b'\nend\n", 2, "Caption",
     "TFORM1:2: Caption: text after the value"},
    {"object F: TF\n  Hint = 'a'#\nend\n", 2, "Hint", "TFORM1:2: Hint: bad character code #"},
    {"object F: TF\n  Hint = #1114112\nend\n", 2, "Hint",
     "TFORM1:2: Hint: bad character code #1114112"},
    {"object F: TF\n  Hint = #55357'x'\nend\n", 2, "Hint",
     "TFORM1:2: Hint: bad character code #55357"},
    {"object F: TF\n  Hint = #56832\nend\n", 2, "Hint",
     "TFORM1:2: Hint: bad character code #56832"},
    {"object F: TF\n  Left = 1\n", 1, "", "TFORM1:1: object F has no 'end'"},
    {"object F: TF\n  object B: TB\n    Left = 1\n", 2, "", "TFORM1:2: object B has no 'end'"},
    {"end\n", 1, "", "TFORM1:1: 'end' with no object"},
    {"object F: TF\nend\nend\n", 3, "", "TFORM1:3: 'end' with no object"},
    {"object F: TF\nend x\n", 2, "", "TFORM1:2: text after 'end'"},
    {"object F: TF\nend\n\nobject G: TG\nend\n", 4, "",
     "TFORM1:4: text after the end of the root object"},
    {"object F: TF\n  Icon.Data = {\n    0A1G\n  }\nend\n", 3, "Icon.Data",
     "TFORM1:3: Icon.Data: bad binary data: 'G' is not a hex digit"},
    {"object F: TF\n  Icon.Data = {\n    0A0\n  }\nend\n", 4, "Icon.Data",
     "TFORM1:4: Icon.Data: bad binary data: odd number of hex digits"},
    {"object F: TF\n  Icon.Data = {\n    0A1B\n", 2, "Icon.Data",
     "TFORM1:2: Icon.Data: bad binary data: no closing '}'"},
    {"object F: TF\n  Icon.Data = {0A} 1B\nend\n", 2, "Icon.Data",
     "TFORM1:2: Icon.Data: text after the value"},
    {"object F: TF\n  Font.Style = [fsBold\nend\n", 2, "Font.Style",
     "TFORM1:2: Font.Style: unterminated set"},
    {"object F: TF\n  Font.Style = [fsBold,\nend\n", 2, "Font.Style",
     "TFORM1:2: Font.Style: unterminated set"},
    {"object F: TF\n  Font.Style = [\nend\n", 2, "Font.Style",
     "TFORM1:2: Font.Style: unterminated set"},
    {"object F: TF\n  Font.Style = [fsBold fsItalic]\nend\n", 2, "Font.Style",
     "TFORM1:2: Font.Style: malformed set"},
    {"object F: TF\n  Font.Style = [fsBold,]\nend\n", 2, "Font.Style",
     "TFORM1:2: Font.Style: malformed set"},
};

TEST(FormDescriptionError, NamesTheResourceLineAndProperty) {
  for (const ErrorCase& c : kErrors) {
    // Adds the description to any failure message, since the rows have no names.
    SCOPED_TRACE(c.text);
    try {
      ParseFormDescription(c.text, "TFORM1");
      // Reached when the parser accepts the text. An exception of another type isn't caught here,
      // and GoogleTest reports it as a failure of the test.
      ADD_FAILURE() << "no error";
    } catch (const FormDescriptionError& e) {
      EXPECT_EQ(e.resource(), "TFORM1");
      EXPECT_EQ(e.line(), c.line);
      EXPECT_EQ(e.property(), c.property);
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// Objects opened one inside the other, each on its own line, and as many ends.
std::string NestedObjects(int depth) {
  // With one object to a line, the object at depth n opens on line n, so the line in the error
  // tells at which depth the reader stopped.
  std::string text;
  for (int i = 0; i < depth; ++i) text += "object A: TA\n";
  for (int i = 0; i < depth; ++i) text += "end\n";
  return text;
}

TEST(FormDescriptionError, BoundsTheNestingOfObjects) {
  // 64 levels are still allowed; the next one is the first to fail.
  EXPECT_NO_THROW(ParseFormDescription(NestedObjects(64), "TFORM1"));
  // Deep enough to exhaust the stack were it read without a bound.
  for (const int depth : {65, 100000}) {
    SCOPED_TRACE(depth);
    try {
      ParseFormDescription(NestedObjects(depth), "TFORM1");
      ADD_FAILURE() << "no error";
    } catch (const FormDescriptionError& e) {
      EXPECT_EQ(e.line(), 65);
      EXPECT_STREQ(e.what(), "TFORM1:65: objects nested more than 64 deep");
    }
  }
}

TEST(FormDescriptionError, LeavesOutAnEmptyProperty) {
  // Built without the parser, to show the format alone: resource, line, property and text, parted
  // by colons. With an empty property its colon goes too, so no gap is left before the text.
  const FormDescriptionError withProperty("TFORM1", 7, "Button1.Caption", "unknown property");
  EXPECT_STREQ(withProperty.what(), "TFORM1:7: Button1.Caption: unknown property");
  const FormDescriptionError withoutProperty("TFORM1", 3, "", "unknown class TFoo");
  EXPECT_STREQ(withoutProperty.what(), "TFORM1:3: unknown class TFoo");
  EXPECT_TRUE(withoutProperty.property().empty());
}

}  // namespace
