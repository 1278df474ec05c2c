/*
 * Binds faulty form descriptions to a TFormProbe and checks that each is refused with a
 * FormDescriptionError that pinpoints the fault. Every row of the table becomes a test of its own:
 * its text goes through Bind, and the resource, line, property and full message of the exception
 * are compared with the row.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "BinderFixture.h"

using velmora::platform::FormDescriptionError;

namespace {

struct Fault {
  const char* text;
  int line;
  // For a fault in an object itself, such as an unknown class or a wrong parent, this is the
  // object's name; a dotted property is given whole, as in Font.Style.
  const char* property;
  const char* message;  // the whole of what()
};

// Whether a property is known depends on the class: BevelWidth is refused on a button but reaches
// its range check on a panel. The range messages must quote the number as written, so it can't be
// narrowed before the check: 4294967296 cut to 32 bits would be 0 and pass as a BevelWidth.
constexpr Fault kFaults[] = {
    {"object P: TFormProbe\n  Left = 1\n  object Label1: TLabel\n  end\nend\n", 3, "Label1",
     "TFORMPROBE:3: Label1: unknown class 'TLabel'"},
    {"object P: TFormProbe\n  Left = 1\n  Colour = clBlack\nend\n", 3, "Colour",
     "TFORMPROBE:3: Colour: unknown property"},
    {"object P: TFormProbe\n  object Button1: TButton\n    BevelWidth = 2\n  end\nend\n", 3,
     "BevelWidth", "TFORMPROBE:3: BevelWidth: unknown property"},
    {"object P: TFormProbe\n  object Timer1: TTimer\n    Caption = 'x'\n  end\nend\n", 3, "Caption",
     "TFORMPROBE:3: Caption: unknown property"},
    {"object P: TFormProbe\n  BorderStyle = bsToolWindow\nend\n", 2, "BorderStyle",
     "TFORMPROBE:2: BorderStyle: unknown value 'bsToolWindow'"},
    {"object P: TFormProbe\n  Color = clFuchsia\nend\n", 2, "Color",
     "TFORMPROBE:2: Color: unknown value 'clFuchsia'"},
    {"object P: TFormProbe\n  Font.Style = [fsBold, fsShadow]\nend\n", 2, "Font.Style",
     "TFORMPROBE:2: Font.Style: unknown value 'fsShadow'"},
    {"object P: TFormProbe\n  object Button1: TButton\n    Enabled = Yes\n  end\nend\n", 3,
     "Enabled", "TFORMPROBE:3: Enabled: unknown value 'Yes'"},
    {"object P: TFormProbe\n  object Panel1: TPanel\n    BevelOuter = bvSpace\n  end\nend\n", 3,
     "BevelOuter", "TFORMPROBE:3: BevelOuter: unknown value 'bvSpace'"},
    {"object P: TFormProbe\n  Left = 'ten'\nend\n", 2, "Left",
     "TFORMPROBE:2: Left: expected an integer, found a string"},
    // Numbers that would overflow, or ask for gigabytes of pixels.
    {"object P: TFormProbe\n  ClientHeight = 3742147483647\nend\n", 2, "ClientHeight",
     "TFORMPROBE:2: ClientHeight: value 3742147483647 out of range 0 to 8192"},
    {"object P: TFormProbe\n  Width = -2147483648\nend\n", 2, "Width",
     "TFORMPROBE:2: Width: value -2147483648 out of range 0 to 8192"},
    {"object P: TFormProbe\n  ClientWidth = 30000\nend\n", 2, "ClientWidth",
     "TFORMPROBE:2: ClientWidth: value 30000 out of range 0 to 8192"},
    {"object P: TFormProbe\n  object Button1: TButton\n    Left = 99999\n  end\nend\n", 3, "Left",
     "TFORMPROBE:3: Left: value 99999 out of range -32768 to 32767"},
    {"object P: TFormProbe\n  object Panel1: TPanel\n    BevelWidth = 4294967296\n  end\nend\n", 3,
     "BevelWidth",
     "TFORMPROBE:3: BevelWidth: value 4294967296 out of range -2147483648 to 2147483647"},
    {"object P: TFormProbe\n  OnClick = FormDblClick\nend\n", 2, "OnClick",
     "TFORMPROBE:2: OnClick: unknown handler 'FormDblClick'"},
    {"object P: TFormProbe\n  object Timer1: TTimer\n    OnTimer = Timer9Timer\n  end\nend\n", 3,
     "OnTimer", "TFORMPROBE:3: OnTimer: unknown handler 'Timer9Timer'"},
    {"object P: TFormOther\nend\n", 1, "P",
     "TFORMPROBE:1: P: describes a TFormOther, not a TFormProbe"},
    {"object P: TFormProbe\n  object Panel1: TPanel\n    object Button1: TButton\n    end\n  "
     "end\nend\n",
     3, "Button1", "TFORMPROBE:3: Button1: only the form holds components"},
};

// GoogleTest finds this by argument-dependent lookup and prints the property for a failing row;
// without it the struct would be shown as raw bytes.
void PrintTo(const Fault& f, std::ostream* out) { *out << f.property; }

// WithParamInterface adds only the parameter, since the fixture already brings testing::Test as a
// base; TestWithParam would bring a second one.
class FormBinderFault : public BinderFixture, public testing::WithParamInterface<Fault> {};

TEST_P(FormBinderFault, NamesTheResourceLineAndProperty) {
  const Fault& f = GetParam();
  try {
    Bind(f.text);
    // Reached only when Bind accepts the text. It records the failure without throwing; an
    // exception of another type passes the catch below and GoogleTest reports it as a failure.
    ADD_FAILURE() << "no error";
  } catch (const FormDescriptionError& e) {
    EXPECT_EQ(e.resource(), "TFORMPROBE");
    EXPECT_EQ(e.line(), f.line);
    EXPECT_EQ(e.property(), f.property);
    // Compares the characters, not the pointers, so punctuation and the order of the parts in the
    // message count too.
    EXPECT_STREQ(e.what(), f.message);
  }
}

// No name generator is given, so the tests are numbered by row; a row put in the middle renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(Faults, FormBinderFault, testing::ValuesIn(kFaults));

}  // namespace
