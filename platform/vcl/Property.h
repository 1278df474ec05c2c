#pragma once

#include <functional>
#include <utility>

namespace velmora::platform {

// A component property: reads and writes go through the component, so that a write can
// take effect at once (`Button1->Enabled = false;`) and a read sees the current state.
template <class T>
class Property final {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  Property(Getter get, Setter set) : get_(std::move(get)), set_(std::move(set)) {}
  Property(const Property&) = delete;

  T get() const { return get_(); }
  operator T() const { return get_(); }

  Property& operator=(const T& value) {
    set_(value);
    return *this;
  }
  Property& operator=(const Property& other) { return *this = other.get(); }
  Property& operator+=(const T& value) { return *this = get() + value; }
  Property& operator-=(const T& value) { return *this = get() - value; }

 private:
  Getter get_;
  Setter set_;
};

// A property over a plain field: writing another value stores it, then calls `changed`.
template <class T>
Property<T> FieldProperty(T& field, std::function<void()> changed) {
  return Property<T>([&field] { return field; },
                     [&field, changed = std::move(changed)](const T& v) {
                       if (v == field) return;
                       field = v;
                       changed();
                     });
}

}  // namespace velmora::platform
