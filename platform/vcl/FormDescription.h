#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "RtlErrors.h"
#include "SysTypes.h"

namespace velmora::platform {

// A fault in a form description, or in what it asks of the components it is bound to.
// what() reads "<resource>:<line>: <property>: <message>", the property left out when there
// is none.
class FormDescriptionError final : public Exception {
 public:
  FormDescriptionError(String resource, int line, String property, const String& message);

  const String& resource() const noexcept { return resource_; }
  int line() const noexcept { return line_; }
  const String& property() const noexcept { return property_; }

 private:
  String resource_;
  int line_ = 0;
  String property_;
};

struct DescribedValue {
  enum class Kind { Integer, String, Identifier, Set, Binary };

  Kind kind = Kind::Integer;
  std::int64_t integer = 0;
  String text;  // a string, decoded to UTF-8, or an identifier as written
  std::vector<String> set;
  std::vector<std::uint8_t> binary;
};

// The accessors live here rather than on the value because a wrong kind is reported with
// the property's place.
struct DescribedProperty {
  String name;  // as written, dotted for a sub-property: "Font.Height"
  DescribedValue value;
  String resource;
  int line = 0;

  std::int64_t AsInteger() const;
  const String& AsString() const;
  const String& AsIdentifier() const;
  const std::vector<String>& AsSet() const;
  const std::vector<std::uint8_t>& AsBinary() const;
};

// Properties and children in the order the description stores them.
struct DescribedObject {
  String name;
  String className;
  int line = 0;
  std::vector<DescribedProperty> properties;
  std::vector<DescribedObject> children;
};

// Reads the textual form: one root "object Name: Class" ... "end" block, objects nested at
// most 64 deep. resourceName only labels errors.
DescribedObject ParseFormDescription(std::string_view text, const String& resourceName);

}  // namespace velmora::platform
