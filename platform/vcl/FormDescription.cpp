/*
 * Turns the text of a form description into a tree of objects, properties and typed values, in one
 * forward pass. Parser moves a shared position and line count through the text: ParseRoot reads
 * the outer block, ParseObject its items and, by recursion, nested blocks, and ParseValue picks
 * the kind of a value from its first character. The first fault throws FormDescriptionError, so no
 * partial tree is returned. The accessors check the kind later, when a caller asks for the value.
 */
#include "FormDescription.h"

#include <array>
#include <charconv>
#include <utility>

#include "CodePage1252.h"

namespace velmora::platform {

namespace {

using Kind = DescribedValue::Kind;

constexpr std::string_view kMalformedLine =
    "malformed line: expected 'Name = value', 'object Name: Class' or 'end'";
constexpr std::string_view kMalformedHeader =
    "malformed object header: expected 'object Name: Class'";
// Objects are read by recursion: a bound on the depth keeps a hostile description from
// exhausting the stack. Real forms nest a few levels.
constexpr int kMaxObjectDepth = 64;

// ASCII only: <cctype> would follow the locale and take negative chars badly.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIdentifierStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsIdentifierChar(char c) { return IsIdentifierStart(c) || IsDigit(c); }

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Keywords are Pascal's, so case does not matter.
bool IsKeyword(std::string_view word, std::string_view keyword) {
  // Only word is folded to lower case, so keyword must be passed in lower case: "END" matches
  // "end".
  if (word.size() != keyword.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c =
        word[i] >= 'A' && word[i] <= 'Z' ? static_cast<char>(word[i] - 'A' + 'a') : word[i];
    if (c != keyword[i]) return false;
  }
  return true;
}

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c < 0xDC00; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c < 0xE000; }

String BadCode(char32_t code) {
  return "bad character code #" + std::to_string(static_cast<std::uint32_t>(code));
}

class Parser final {
 public:
  // Only a view of the text is kept, so the text must outlive the parser.
  Parser(std::string_view text, String resource) : text_(text), resource_(std::move(resource)) {}

  DescribedObject ParseRoot() {
    if (!SkipEmptyLines()) Fail(line_, {}, "expected 'object Name: Class', found no text");
    const int line = line_;
    const std::string_view word = ReadIdentifier(true);
    if (IsKeyword(word, "end")) Fail(line, {}, "'end' with no object");
    if (!IsKeyword(word, "object")) Fail(line, {}, String(kMalformedHeader));
    DescribedObject root = ParseObject(line, 1);
    if (SkipEmptyLines()) {
      const int after = line_;
      if (IsKeyword(ReadIdentifier(true), "end")) Fail(after, {}, "'end' with no object");
      Fail(after, {}, "text after the end of the root object");
    }
    return root;
  }

 private:
  std::string_view text_;
  String resource_;
  std::size_t pos_ = 0;
  int line_ = 1;

  [[noreturn]] void Fail(int line, const String& property, const String& message) const {
    throw FormDescriptionError(resource_, line, property, message);
  }

  bool AtEnd() const { return pos_ >= text_.size(); }
  // The '\0' at the end matches no character the parser looks for, so scanning loops stop there
  // without a bounds check of their own.
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  bool AtLineEnd() const { return AtEnd() || text_[pos_] == '\n'; }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(text_[pos_])) ++pos_;
  }
  // Call it only on a '\n': it steps over one character and counts one line, which keeps the lines
  // in errors right.
  void NextLine() {
    ++pos_;
    ++line_;
  }

  // Leaves the position on the next character that is not white space; false at the end.
  bool SkipEmptyLines() {
    for (SkipBlanks(); !AtEnd() && text_[pos_] == '\n'; SkipBlanks()) NextLine();
    return !AtEnd();
  }

  void ExpectLineEnd(const String& property, const String& message) {
    SkipBlanks();
    if (!AtLineEnd()) Fail(line_, property, message);
  }

  // Empty when no identifier starts here. A dotted one takes "Font.Height" whole.
  std::string_view ReadIdentifier(bool dotted) {
    const std::size_t start = pos_;
    if (!IsIdentifierStart(Peek())) return {};
    for (;;) {
      while (IsIdentifierChar(Peek())) ++pos_;
      // A dot is taken only when another identifier follows: "Font.Height" is one word, while
      // "Font." gives "Font" and leaves the dot for the caller to refuse.
      if (!dotted || Peek() != '.' || pos_ + 1 >= text_.size() ||
          !IsIdentifierStart(text_[pos_ + 1])) {
        break;
      }
      ++pos_;
    }
    return text_.substr(start, pos_ - start);
  }

  // Called just after the keyword "object"; the root is at depth 1.
  DescribedObject ParseObject(int line, int depth) {
    // The root counts as 1, so a block at depth 64 is still read and one at 65 is refused.
    if (depth > kMaxObjectDepth) {
      Fail(line, {}, "objects nested more than " + std::to_string(kMaxObjectDepth) + " deep");
    }
    DescribedObject object;
    object.line = line;
    SkipBlanks();
    object.name = ReadIdentifier(false);
    SkipBlanks();
    if (object.name.empty() || Peek() != ':') Fail(line, {}, String(kMalformedHeader));
    ++pos_;
    SkipBlanks();
    object.className = ReadIdentifier(false);
    if (object.className.empty()) Fail(line, {}, String(kMalformedHeader));
    ExpectLineEnd({}, String(kMalformedHeader));

    // Each round starts at the end of a line, as the header, a property and a nested "end" all
    // finish with ExpectLineEnd. Running out of text is reported at the object's first line, where
    // the missing "end" belongs to.
    for (;;) {
      if (!SkipEmptyLines()) Fail(line, {}, "object " + object.name + " has no 'end'");
      const int itemLine = line_;
      const std::string_view word = ReadIdentifier(true);
      if (IsKeyword(word, "end")) {
        ExpectLineEnd({}, "text after 'end'");
        return object;
      }
      if (IsKeyword(word, "object")) {
        object.children.push_back(ParseObject(itemLine, depth + 1));
        continue;
      }
      SkipBlanks();
      if (word.empty() || Peek() != '=') Fail(itemLine, {}, String(kMalformedLine));
      ++pos_;
      object.properties.push_back(ParseProperty(String(word), itemLine));
    }
  }

  DescribedProperty ParseProperty(String name, int line) {
    DescribedProperty property;
    // The name is moved into the property only after the value is read, because errors on the way
    // still need it.
    property.value = ParseValue(name, line);
    ExpectLineEnd(name, "text after the value");
    property.name = std::move(name);
    property.resource = resource_;
    property.line = line;
    return property;
  }

  DescribedValue ParseValue(const String& property, int line) {
    SkipBlanks();
    // Only a string may start on a later line: with "Width =" and 5 below it, the error is "no
    // value" at the line of the name.
    if (AtLineEnd()) {
      // A long string starts on the line after the "=".
      if (!SkipEmptyLines() || (Peek() != '\'' && Peek() != '#')) Fail(line, property, "no value");
    }
    DescribedValue value;
    const char c = Peek();
    if (c == '\'' || c == '#') {
      value.kind = Kind::String;
      value.text = ParseString(property);
    } else if (c == '-' || IsDigit(c)) {
      value.kind = Kind::Integer;
      value.integer = ParseInteger(property);
    } else if (c == '[') {
      value.kind = Kind::Set;
      value.set = ParseSet(property);
    } else if (c == '{') {
      value.kind = Kind::Binary;
      value.binary = ParseBinary(property);
    } else if (IsIdentifierStart(c)) {
      value.kind = Kind::Identifier;
      value.text = ReadIdentifier(true);
    } else {
      Fail(line_, property, "malformed value");
    }
    return value;
  }

  std::int64_t ParseInteger(const String& property) {
    const std::size_t start = pos_;
    if (Peek() == '-') ++pos_;
    while (IsDigit(Peek())) ++pos_;
    std::int64_t value = 0;
    // from_chars takes the minus sign itself and needs no terminator, so it can read straight from
    // the view. A lone "-" gives invalid_argument and a number beyond 64 bits result_out_of_range;
    // "12px" is read as 12, and ExpectLineEnd then refuses the rest.
    const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + pos_, value);
    if (error == std::errc::result_out_of_range) Fail(line_, property, "integer out of range");
    if (error != std::errc{}) Fail(line_, property, "malformed value");
    return value;
  }

  // Quoted parts and #codes with nothing between them, joined across lines by "+".
  String ParseString(const String& property) {
    String text;
    for (;;) {
      // Parts must touch: 'a'#13#10'b' is one string of four characters, while in 'a' 'b' the
      // blank ends the string and the second part is refused as text after the value.
      if (Peek() == '\'') {
        ParseQuoted(text, property);
        continue;
      }
      if (Peek() == '#') {
        AppendUtf8(text, ParseCharacterCode(property));
        continue;
      }
      SkipBlanks();
      if (Peek() != '+') return text;
      const int plusLine = line_;
      ++pos_;
      // The next part may stand on the same line or below blank lines. A failure is reported at
      // the "+", since the position may have moved far past it.
      if (!SkipEmptyLines() || (Peek() != '\'' && Peek() != '#')) {
        Fail(plusLine, property, "unterminated string: no string after '+'");
      }
    }
  }

  void ParseQuoted(String& text, const String& property) {
    ++pos_;
    for (;;) {
      if (AtLineEnd()) Fail(line_, property, "unterminated string");
      const char c = text_[pos_++];
      if (c == '\'') {
        // A doubled quote stands for one quote, so 'It''s' gives It's; a single one ends the part.
        if (Peek() != '\'') return;
        ++pos_;
      }
      text += c;
    }
  }

  char32_t ReadCode(const String& property) {
    ++pos_;
    const std::size_t start = pos_;
    while (IsDigit(Peek())) ++pos_;
    const std::string_view digits = text_.substr(start, pos_ - start);
    std::uint32_t code = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
    // Three cases fail here: "#" with no digits, a number too big for 32 bits, and one above
    // 0x10FFFF, where Unicode ends.
    if (digits.empty() || error != std::errc{} || code > 0x10FFFF) {
      Fail(line_, property, "bad character code #" + String(digits));
    }
    return code;
  }

  // Up to 255 a code is a byte of code page 1252; above, a Unicode character, written as
  // its two UTF-16 halves beyond the basic plane.
  char32_t ParseCharacterCode(const String& property) {
    const char32_t code = ReadCode(property);
    // #128 is byte 0x80 of the code page, the euro sign, and so gives U+20AC, the same character
    // as #8364.
    if (code < 0x100) return CodePage1252ToUnicode(static_cast<unsigned char>(code));
    // A low half is accepted only straight after a high one, as a lone half is no character.
    if (IsLowSurrogate(code)) Fail(line_, property, BadCode(code));
    if (!IsHighSurrogate(code)) return code;
    if (Peek() != '#') Fail(line_, property, BadCode(code));
    const char32_t low = ReadCode(property);
    if (!IsLowSurrogate(low)) Fail(line_, property, BadCode(code));
    // Each half carries ten bits. #55357#56832 is 0xD83D and 0xDE00, so 0x10000 + (0x3D << 10) +
    // 0x200 = 0x1F600.
    return 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
  }

  // One line: "[]", "[fsBold]", "[a, b]".
  std::vector<String> ParseSet(const String& property) {
    std::vector<String> items;
    ++pos_;
    SkipBlanks();
    if (Peek() == ']') {
      ++pos_;
      return items;
    }
    for (;;) {
      SkipBlanks();
      const std::string_view item = ReadIdentifier(false);
      SkipBlanks();
      // This check also keeps the read of text_[pos_++] below inside the text. It comes before the
      // test for an empty item, so "[a," is unterminated and "[a,]" malformed.
      if (AtLineEnd()) Fail(line_, property, "unterminated set");
      if (item.empty()) Fail(line_, property, "malformed set");
      items.emplace_back(item);
      const char c = text_[pos_++];
      if (c == ']') return items;
      if (c != ',') Fail(line_, property, "malformed set");
    }
  }

  // Hex digit pairs up to the closing brace, white space and line breaks ignored.
  std::vector<std::uint8_t> ParseBinary(const String& property) {
    const int openLine = line_;
    std::vector<std::uint8_t> bytes;
    // The first digit of a pair waits here, -1 meaning none, so blanks or a line break may split a
    // pair: "4 D" gives 4 << 4 | 13 = 77. A digit still waiting at the brace is an error.
    int high = -1;
    for (++pos_;;) {
      if (AtEnd()) Fail(openLine, property, "bad binary data: no closing '}'");
      const char c = text_[pos_];
      if (c == '}') break;
      if (c == '\n') {
        NextLine();
        continue;
      }
      ++pos_;
      if (IsBlank(c)) continue;
      const int digit = HexDigit(c);
      if (digit < 0)
        Fail(line_, property, "bad binary data: '" + String(1, c) + "' is not a hex digit");
      if (high < 0) {
        high = digit;
      } else {
        bytes.push_back(static_cast<std::uint8_t>(high << 4 | digit));
        high = -1;
      }
    }
    if (high >= 0) Fail(line_, property, "bad binary data: odd number of hex digits");
    ++pos_;
    return bytes;
  }
};

String Describe(const String& resource, int line, const String& property, const String& message) {
  String text = resource + ":" + std::to_string(line) + ": ";
  if (!property.empty()) text += property + ": ";
  return text + message;
}

// In the order of DescribedValue::Kind.
constexpr std::array<const char*, 5> kKindNames = {"an integer", "a string", "an identifier",
                                                   "a set", "binary data"};

const char* KindName(Kind kind) { return kKindNames[static_cast<std::size_t>(kind)]; }

// Nothing is converted: asking for a string where an integer stands throws with the property's
// place. The result refers into the property and is valid only as long as that lives.
const DescribedValue& ValueOfKind(const DescribedProperty& property, Kind kind) {
  if (property.value.kind != kind) {
    throw FormDescriptionError(
        property.resource, property.line, property.name,
        String("expected ") + KindName(kind) + ", found " + KindName(property.value.kind));
  }
  return property.value;
}

}  // namespace

// The base is initialised before the members, so Describe still sees resource and property before
// they are moved from.
FormDescriptionError::FormDescriptionError(String resource, int line, String property,
                                           const String& message)
    : Exception(Describe(resource, line, property, message)),
      resource_(std::move(resource)),
      line_(line),
      property_(std::move(property)) {}

std::int64_t DescribedProperty::AsInteger() const {
  return ValueOfKind(*this, Kind::Integer).integer;
}

const String& DescribedProperty::AsString() const { return ValueOfKind(*this, Kind::String).text; }

const String& DescribedProperty::AsIdentifier() const {
  return ValueOfKind(*this, Kind::Identifier).text;
}

const std::vector<String>& DescribedProperty::AsSet() const {
  return ValueOfKind(*this, Kind::Set).set;
}

const std::vector<std::uint8_t>& DescribedProperty::AsBinary() const {
  return ValueOfKind(*this, Kind::Binary).binary;
}

// The tree owns copies of its strings, so text need not outlive the call.
DescribedObject ParseFormDescription(std::string_view text, const String& resourceName) {
  return Parser(text, resourceName).ParseRoot();
}

}  // namespace velmora::platform
