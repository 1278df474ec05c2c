#pragma once

#include <functional>
#include <vector>

#include "Classes.h"

namespace velmora::platform {

// What a form class publishes to its description: component fields and event handlers,
// found by name when the description is read.
struct PublishedTable {
  struct Field {
    const char* name;
    std::function<void(TComponent*)> bind;
  };
  struct Method {
    const char* name;
    TNotifyEvent handler;
  };
  std::vector<Field> fields;
  std::vector<Method> methods;
};

template <class Form, class Component>
PublishedTable::Field PublishedField(const char* name, Form& form, Component* Form::*member) {
  return {name, [&form, member](TComponent* c) { form.*member = dynamic_cast<Component*>(c); }};
}

template <class Form>
PublishedTable::Method PublishedMethod(const char* name, Form& form,
                                       void (Form::*method)(TObject*)) {
  return {name, [&form, method](TObject* sender) { (form.*method)(sender); }};
}

}  // namespace velmora::platform

// A form class names these in its Published().
using velmora::platform::PublishedField;
using velmora::platform::PublishedMethod;
using velmora::platform::PublishedTable;
