/*
 * Parses form descriptions from text and checks the resulting tree: names, order, nesting, line
 * numbers, decoded values and the error raised by a typed accessor. One realistic form is read
 * whole under both line endings, while ParseOneValue wraps single values in a minimal form so that
 * tables of cases can cover the value syntax. Small builders make the expected DescribedValue
 * objects, which are compared field by field. Lines count from 1 over the text handed to the
 * parser, so the layout of the literals is part of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "FormDescription.h"

using velmora::platform::ParseFormDescription;

using velmora::platform::DescribedObject;
using velmora::platform::DescribedProperty;
using velmora::platform::DescribedValue;
using velmora::platform::FormDescriptionError;

namespace {

using Kind = DescribedValue::Kind;

constexpr const char* kClockForm = R"(object Form1: TForm1
  Left = 246
  Top = 108
  BorderStyle = bsSingle
  Caption = '              By Orafo   orafo@example.org'
  ClientHeight = 373
  ClientWidth = 392
  Color = clBlack
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clBlack
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Hint = 'Cliccare sull'#39'oroglio per chiudere'
  Icon.Data = {
    0000010001002020100000000000E802
    00001600000028000000}
  Position = poScreenCenter
  ShowHint = True
  OnClick = FormClick
  OnCreate = FormCreate
  OnPaint = FormPaint
  OnResize = FormResize
  PixelsPerInch = 96
  TextHeight = 13
  object Button1: TButton
    Left = 195
    Top = 195
    Width = 20
    Height = 20
    Hint = 'Informazioni sull'#39'uso'
    Caption = '?'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clBlack
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
    TabOrder = 0
    OnClick = Button1Click
  end
  object Panel1: TPanel
    Left = 86
    Top = 88
    Width = 200
    Height = 28
    Hint = 'Per info cliccare sul  '#39' ? '#39
    BevelInner = bvLowered
    BevelWidth = 4
    Caption = 'orafo@example.org'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clBlack
    Font.Height = -8
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    ParentFont = False
    TabOrder = 1
  end
  object Timer1: TTimer
    Enabled = False
    OnTimer = Timer1Timer
    Left = 8
    Top = 8
  end
  object Timer2: TTimer
    Enabled = False
    OnTimer = Timer2Timer
    Left = 40
    Top = 8
  end
  object Timer3: TTimer
    OnTimer = Timer3Timer
    Left = 72
    Top = 8
  end
end
)";

// Returns the first match by reference into the object, which must therefore outlive the result. A
// missing name throws, which fails the running test with that name in the message.
const DescribedProperty& Find(const DescribedObject& object, std::string_view name) {
  const auto found = std::find_if(object.properties.begin(), object.properties.end(),
                                  [&](const DescribedProperty& p) { return p.name == name; });
  if (found == object.properties.end()) throw std::runtime_error("no property " + String(name));
  return *found;
}

std::vector<String> NamesOf(const DescribedObject& object) {
  std::vector<String> names;
  for (const DescribedProperty& p : object.properties) names.push_back(p.name);
  return names;
}

// The single property P of "object F: TF / P = <value> / After = 0 / end".
struct OneValue {
  DescribedProperty property;
  int lineAfter = 0;
};

OneValue ParseOneValue(const std::string& value) {
  const DescribedObject form =
      ParseFormDescription("object F: TF\n  P = " + value + "\n  After = 0\nend\n", "TEST");
  EXPECT_EQ(form.properties.size(), 2u);
  // The size check above does not end the function, so at() is what stops a missing property from
  // being read past the end.
  return {form.properties.at(0), form.properties.at(1).line};
}

// Sets no kind, so the integer cases hold only if a new DescribedValue already has the kind the
// parser gives integers.
DescribedValue Integer(std::int64_t integer) {
  DescribedValue value;
  value.integer = integer;
  return value;
}

DescribedValue Identifier(const char* text) {
  DescribedValue value;
  value.kind = Kind::Identifier;
  value.text = text;
  return value;
}

DescribedValue Set(std::vector<String> set) {
  DescribedValue value;
  value.kind = Kind::Set;
  value.set = std::move(set);
  return value;
}

DescribedValue Binary(std::vector<std::uint8_t> binary) {
  DescribedValue value;
  value.kind = Kind::Binary;
  value.binary = std::move(binary);
  return value;
}

class ClockFormTest : public testing::TestWithParam<std::string> {
 protected:
  // The raw literal has a bare \n between its lines, so replacing each one gives a text with a
  // single, known line ending.
  static std::string WithLineEnding(const std::string& text, const std::string& ending) {
    std::string out;
    for (const char c : text) out += c == '\n' ? ending : std::string(1, c);
    return out;
  }
};

// Runs with the same expectations for each line ending, so CRLF must count as one line break and
// leave no stray carriage return in names or values.
TEST_P(ClockFormTest, ReadsTheWholeTreeInOrder) {
  const DescribedObject form =
      ParseFormDescription(WithLineEnding(kClockForm, GetParam()), "TFORM1");

  EXPECT_EQ(form.name, "Form1");
  EXPECT_EQ(form.className, "TForm1");
  EXPECT_EQ(form.line, 1);
  EXPECT_EQ(
      NamesOf(form),
      (std::vector<String>{
          "Left",    "Top",          "BorderStyle",   "Caption",     "ClientHeight", "ClientWidth",
          "Color",   "Font.Charset", "Font.Color",    "Font.Height", "Font.Name",    "Font.Style",
          "Hint",    "Icon.Data",    "Position",      "ShowHint",    "OnClick",      "OnCreate",
          "OnPaint", "OnResize",     "PixelsPerInch", "TextHeight"}));

  ASSERT_EQ(form.children.size(), 5u);
  const std::vector<std::pair<String, String>> expectedChildren = {{"Button1", "TButton"},
                                                                   {"Panel1", "TPanel"},
                                                                   {"Timer1", "TTimer"},
                                                                   {"Timer2", "TTimer"},
                                                                   {"Timer3", "TTimer"}};
  const std::vector<int> expectedLines = {26, 42, 59, 65, 71};
  for (std::size_t i = 0; i < form.children.size(); ++i) {
    EXPECT_EQ(form.children[i].name, expectedChildren[i].first);
    EXPECT_EQ(form.children[i].className, expectedChildren[i].second);
    EXPECT_EQ(form.children[i].line, expectedLines[i]);
    EXPECT_TRUE(form.children[i].children.empty());
  }

  EXPECT_EQ(Find(form, "Caption").AsString(), "              By Orafo   orafo@example.org");
  EXPECT_EQ(Find(form, "Font.Height").AsInteger(), -11);
  EXPECT_EQ(Find(form, "Font.Charset").AsIdentifier(), "DEFAULT_CHARSET");
  EXPECT_TRUE(Find(form, "Font.Style").AsSet().empty());
  EXPECT_EQ(Find(form, "Hint").AsString(), "Cliccare sull'oroglio per chiudere");
  EXPECT_EQ(Find(form, "OnClick").AsIdentifier(), "FormClick");

  const DescribedProperty& icon = Find(form, "Icon.Data");
  EXPECT_EQ(icon.line, 15);
  // The first row has 32 hex digits, 16 bytes, and the second 20 digits, 10 bytes: 26 in all.
  // Index 15 is the last byte of the first row and index 22 the seventh of the second, which shows
  // that the rows join without a gap.
  ASSERT_EQ(icon.AsBinary().size(), 26u);
  EXPECT_EQ(icon.AsBinary()[0], 0x00);
  EXPECT_EQ(icon.AsBinary()[15], 0x02);
  EXPECT_EQ(icon.AsBinary()[22], 0x28);
  EXPECT_EQ(Find(form, "Position").line, 18);
  EXPECT_EQ(Find(form, "Position").resource, "TFORM1");

  const DescribedObject& button = form.children[0];
  EXPECT_EQ(Find(button, "Hint").AsString(), "Informazioni sull'uso");
  EXPECT_EQ(Find(button, "Font.Style").AsSet(), std::vector<String>{"fsBold"});
  EXPECT_EQ(Find(button, "OnClick").line, 40);

  const DescribedObject& panel = form.children[1];
  EXPECT_EQ(Find(panel, "Hint").AsString(), "Per info cliccare sul  ' ? '");
  EXPECT_EQ(Find(panel, "Font.Height").AsInteger(), -8);
  EXPECT_EQ(Find(panel, "BevelInner").AsIdentifier(), "bvLowered");

  EXPECT_EQ(NamesOf(form.children[2]), (std::vector<String>{"Enabled", "OnTimer", "Left", "Top"}));
  // Timer3 has no Enabled line, and none is made up for it.
  EXPECT_EQ(NamesOf(form.children[4]), (std::vector<String>{"OnTimer", "Left", "Top"}));
  EXPECT_EQ(Find(form.children[4], "OnTimer").AsIdentifier(), "Timer3Timer");
}

// Test names may not hold control characters, so the suffix comes from the index and not from the
// line ending itself.
INSTANTIATE_TEST_SUITE_P(LineEndings, ClockFormTest, testing::Values("\n", "\r\n"),
                         [](const auto& info) { return info.index == 0 ? "LF" : "CRLF"; });

// Covers how quoted runs, # codes and + combine. Inside quotes, '' stands for one quote. A code
// such as #232 or #128 is read through code page 1252, while #8364 is taken as a UTF-16 unit;
// 55357 and 56832 are 0xD83D and 0xDE00, a surrogate pair that must become the single character
// U+1F600. A + lets the string go on after line breaks.
TEST(FormDescription, DecodesStrings) {
  const struct {
    const char* source;
    const char* text;
  } cases[] = {
      {"'plain'", "plain"},
      {"''", ""},
      {"'it''s'", "it's"},
      {"'Cliccare sull'#39'oroglio'", "Cliccare sull'oroglio"},
      {"#39'?'#39", "'?'"},
      {"'a'#13#10'b'", "a\r\nb"},
      {"'caff'#232", "caff\u00e8"},
      {"#128#150", "\u20ac\u2013"},  // code page 1252, not Latin-1
      {"#8364#1078", "\u20ac\u0436"},
      {"#55357#56832", "\U0001F600"},  // a UTF-16 pair
      {"'gi\u00e0'", "gi\u00e0"},      // the text's own UTF-8 is kept
      {"'one' +\n    'two'", "onetwo"},
      {"'one'#39 +\n\n    #39'two' + 'three'", "one''twothree"},
      {"\n    'starts on the next line' +\n    ' and goes on'",
       "starts on the next line and goes on"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const OneValue parsed = ParseOneValue(c.source);
    EXPECT_EQ(parsed.property.value.kind, Kind::String);
    EXPECT_EQ(parsed.property.AsString(), c.text);
    EXPECT_EQ(parsed.property.line, 2);
    EXPECT_EQ(parsed.lineAfter, 3 + std::count(c.source, c.source + strlen(c.source), '\n'));
  }
}

// Includes both ends of the 64-bit range; the lower one has a magnitude one above INT64_MAX, so
// reading the digits as a positive int64 and negating afterwards would overflow. Binary digits
// pair up across white space: 0A1, a line break and B give 0x0A, 0x1B.
TEST(FormDescription, ReadsIntegersIdentifiersSetsAndBinary) {
  const struct {
    const char* source;
    DescribedValue value;
  } cases[] = {
      {"0", Integer(0)},
      {"-11", Integer(-11)},
      {"9223372036854775807", Integer(INT64_MAX)},
      {"-9223372036854775808", Integer(INT64_MIN)},
      {"bsSingle", Identifier("bsSingle")},
      {"DEFAULT_CHARSET", Identifier("DEFAULT_CHARSET")},
      {"Form2.Action1", Identifier("Form2.Action1")},
      {"[]", Set({})},
      {"[fsBold]", Set({"fsBold"})},
      {"[ fsBold ,fsItalic, fsUnderline ]", Set({"fsBold", "fsItalic", "fsUnderline"})},
      {"{}", Binary({})},
      {"{ 0a1B ff }", Binary({0x0A, 0x1B, 0xFF})},
      {"{\n    0A1\n    B\t00}", Binary({0x0A, 0x1B, 0x00})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const OneValue parsed = ParseOneValue(c.source);
    const DescribedValue& value = parsed.property.value;
    // Fields that the kind does not use are compared too, so a value left over in one of them
    // fails the case.
    EXPECT_EQ(value.kind, c.value.kind);
    EXPECT_EQ(value.integer, c.value.integer);
    EXPECT_EQ(value.text, c.value.text);
    EXPECT_EQ(value.set, c.value.set);
    EXPECT_EQ(value.binary, c.value.binary);
    EXPECT_EQ(parsed.lineAfter, 3 + std::count(c.source, c.source + strlen(c.source), '\n'));
  }
}

TEST(FormDescription, NestsObjectsWhateverTheLayout) {
  const DescribedObject form = ParseFormDescription(
      "\n\nOBJECT F : TF\n\tobject A: TA\n\t\tobject B:TB\n\t\tEnd\n\n\tend   \n"
      "  object C: TC\n  end\n  Tag = 1\nend\n\n",
      "TEST");
  EXPECT_EQ(form.line, 3);
  ASSERT_EQ(form.children.size(), 2u);
  EXPECT_EQ(form.children[0].name, "A");
  ASSERT_EQ(form.children[0].children.size(), 1u);
  EXPECT_EQ(form.children[0].children[0].className, "TB");
  EXPECT_EQ(form.children[0].children[0].line, 5);
  EXPECT_EQ(form.children[1].name, "C");
  EXPECT_EQ(form.children[1].line, 9);
  ASSERT_EQ(form.properties.size(), 1u);
  EXPECT_EQ(form.properties[0].line, 11);
}

TEST(FormDescription, AccessorsRejectTheWrongKindWithThePlace) {
  const DescribedObject form =
      ParseFormDescription("object F: TF\n  Left = 3\n  Caption = 'x'\nend\n", "TFORM1");
  const DescribedProperty& caption = form.properties[1];
  EXPECT_EQ(caption.AsString(), "x");
  try {
    caption.AsInteger();
    FAIL() << "no error";
  } catch (const FormDescriptionError& e) {
    EXPECT_EQ(e.resource(), "TFORM1");
    EXPECT_EQ(e.line(), 3);
    EXPECT_EQ(e.property(), "Caption");
    EXPECT_STREQ(e.what(), "TFORM1:3: Caption: expected an integer, found a string");
  }
  EXPECT_THROW(form.properties[0].AsIdentifier(), FormDescriptionError);
  EXPECT_THROW(form.properties[0].AsSet(), FormDescriptionError);
  EXPECT_THROW(form.properties[0].AsBinary(), FormDescriptionError);
}

}  // namespace
