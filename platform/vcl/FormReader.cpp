/*
 * Builds a form from its textual description. ReadFormDescription finds the resource for a class,
 * has it parsed and passes the tree to BindFormDescription, which sets the form's own properties,
 * then makes each child, binds it to the fields that bear its name and sets its properties.
 * ApplyTo picks tables of setters by the component's type; a setter converts the value and assigns
 * it. An unknown class, property, value or handler throws FormDescriptionError with its place.
 */
#include "FormReader.h"

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "Toolkit.h"

namespace velmora::platform {

namespace {

struct Context {
  const PublishedTable& table;
};

[[noreturn]] void Fail(const DescribedProperty& p, const String& message) {
  throw FormDescriptionError(p.resource, p.line, p.name, message);
}

// AsIdentifier throws first if the value is a string or a number, so 'True' in quotes is refused.
// Names are compared with case: "true" is unknown.
template <class E>
E Enumerated(const DescribedProperty& p, std::initializer_list<std::pair<const char*, E>> names) {
  const String& id = p.AsIdentifier();
  for (const auto& [name, value] : names)
    if (id == name) return value;
  Fail(p, "unknown value '" + id + "'");
}

bool Boolean(const DescribedProperty& p) {
  return Enumerated<bool>(p, {{"True", true}, {"False", false}});
}

// Both bounds are allowed. The check is made on the wide value, before the cast to int could cut
// it: Left = 40000 fails against 32767.
int Bounded(const DescribedProperty& p, long long least, long long most) {
  const long long value = p.AsInteger();
  if (value < least || value > most)
    Fail(p, "value " + std::to_string(value) + " out of range " + std::to_string(least) + " to " +
                std::to_string(most));
  return static_cast<int>(value);
}

int Integer(const DescribedProperty& p) {
  return Bounded(p, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// Positions as X11 has them; a form's size no larger than any screen, so that a stray
// digit cannot ask for gigabytes of pixels.
int Position(const DescribedProperty& p) { return Bounded(p, -32768, 32767); }
int FormExtent(const DescribedProperty& p) { return Bounded(p, 0, 8192); }

// A number is taken as the colour itself; a name must be in the list, and other kinds fail in
// AsIdentifier.
TColor Color(const DescribedProperty& p) {
  if (p.value.kind == DescribedValue::Kind::Integer) return static_cast<TColor>(p.AsInteger());
  return Enumerated<TColor>(p, {{"clBlack", clBlack},
                                {"clWhite", clWhite},
                                {"clBlue", clBlue},
                                {"clAqua", clAqua},
                                {"clYellow", clYellow},
                                {"clBtnFace", clBtnFace}});
}

// Returns a copy of the first handler published under this name, compared with case. A missing one
// is an error while the form loads, not an event that silently does nothing later.
TNotifyEvent Handler(const DescribedProperty& p, const Context& context) {
  const String& id = p.AsIdentifier();
  for (const PublishedTable::Method& method : context.table.methods)
    if (id == method.name) return method.handler;
  Fail(p, "unknown handler '" + id + "'");
}

// Font.Name, Font.Height, ... of any component with a font.
bool FontProperty(TFont& font, const DescribedProperty& p) {
  // A false result means only that the name is no font property, so the caller can report it; a
  // known name with a bad value throws.
  if (p.name == "Font.Name") {
    font.Name = p.AsString();
  } else if (p.name == "Font.Height") {
    font.Height = Integer(p);
  } else if (p.name == "Font.Color") {
    font.Color = Color(p);
  } else if (p.name == "Font.Charset") {
    font.Charset =
        p.value.kind == DescribedValue::Kind::Integer
            ? Integer(p)
            : Enumerated<int>(p, {{"DEFAULT_CHARSET", DEFAULT_CHARSET}, {"ANSI_CHARSET", 0}});
  } else if (p.name == "Font.Style") {
    // Bits are gathered first and assigned once: [fsBold, fsItalic] gives fsBold | fsItalic, []
    // clears the styles, and an unknown item throws before the font is touched.
    TFontStyles style = 0;
    for (const String& s : p.AsSet()) {
      if (s == "fsBold")
        style |= fsBold;
      else if (s == "fsItalic")
        style |= fsItalic;
      else if (s == "fsUnderline")
        style |= fsUnderline;
      else if (s == "fsStrikeOut")
        style |= fsStrikeOut;
      else
        Fail(p, "unknown value '" + s + "'");
    }
    font.Style = style;
  } else {
    return false;
  }
  return true;
}

// The keys are views, so they must refer to text that lasts as long as the map, as string literals
// do.
template <class T>
using Setters =
    std::map<std::string_view, std::function<void(T&, const DescribedProperty&, const Context&)>>;

// Built on the first call and shared by later ones. A further form property needs a row here; a
// name with no row that is no font property either ends as "unknown property".
const Setters<TForm>& FormSetters() {
  static const Setters<TForm> setters = {
      {"Left", [](TForm& f, auto& p, auto&) { f.Left = Position(p); }},
      {"Top", [](TForm& f, auto& p, auto&) { f.Top = Position(p); }},
      {"Width", [](TForm& f, auto& p, auto&) { f.Width = FormExtent(p); }},
      {"Height", [](TForm& f, auto& p, auto&) { f.Height = FormExtent(p); }},
      {"ClientWidth", [](TForm& f, auto& p, auto&) { f.ClientWidth = FormExtent(p); }},
      {"ClientHeight", [](TForm& f, auto& p, auto&) { f.ClientHeight = FormExtent(p); }},
      {"Caption", [](TForm& f, auto& p, auto&) { f.Caption = p.AsString(); }},
      {"Hint", [](TForm& f, auto& p, auto&) { f.Hint = p.AsString(); }},
      {"ShowHint", [](TForm& f, auto& p, auto&) { f.ShowHint = Boolean(p); }},
      {"Color", [](TForm& f, auto& p, auto&) { f.Color = Color(p); }},
      {"BorderStyle",
       [](TForm& f, auto& p, auto&) {
         f.BorderStyle = Enumerated<TFormBorderStyle>(p, {{"bsNone", bsNone},
                                                          {"bsSingle", bsSingle},
                                                          {"bsSizeable", bsSizeable},
                                                          {"bsDialog", bsDialog}});
       }},
      {"Position",
       [](TForm& f, auto& p, auto&) {
         f.Position = Enumerated<TPosition>(
             p, {{"poDesigned", poDesigned}, {"poScreenCenter", poScreenCenter}});
       }},
      {"Icon.File", [](TForm& f, auto& p, auto&) { f.IconFile = p.AsString(); }},
      {"OnClick", [](TForm& f, auto& p, auto& c) { f.OnClick = Handler(p, c); }},
      {"OnCreate", [](TForm& f, auto& p, auto& c) { f.OnCreate = Handler(p, c); }},
      {"OnPaint", [](TForm& f, auto& p, auto& c) { f.OnPaint = Handler(p, c); }},
      {"OnResize", [](TForm& f, auto& p, auto& c) { f.OnResize = Handler(p, c); }},
      // The layout was made for 96 pixels per inch and 13-pixel text, which is what the
      // platform lays out at.
      {"PixelsPerInch", [](TForm&, auto& p, auto&) { Integer(p); }},
      {"TextHeight", [](TForm&, auto& p, auto&) { Integer(p); }},
  };
  return setters;
}

const Setters<TControl>& ControlSetters() {
  static const Setters<TControl> setters = {
      {"Left", [](TControl& c, auto& p, auto&) { c.Left = Position(p); }},
      {"Top", [](TControl& c, auto& p, auto&) { c.Top = Position(p); }},
      {"Width", [](TControl& c, auto& p, auto&) { c.Width = Position(p); }},
      {"Height", [](TControl& c, auto& p, auto&) { c.Height = Position(p); }},
      {"Caption", [](TControl& c, auto& p, auto&) { c.Caption = p.AsString(); }},
      {"Hint", [](TControl& c, auto& p, auto&) { c.Hint = p.AsString(); }},
      {"ShowHint", [](TControl& c, auto& p, auto&) { c.ShowHint = Boolean(p); }},
      {"ParentShowHint", [](TControl& c, auto& p, auto&) { c.ParentShowHint = Boolean(p); }},
      {"ParentFont", [](TControl& c, auto& p, auto&) { c.ParentFont = Boolean(p); }},
      {"Enabled", [](TControl& c, auto& p, auto&) { c.Enabled = Boolean(p); }},
      {"Visible", [](TControl& c, auto& p, auto&) { c.Visible = Boolean(p); }},
      {"TabOrder", [](TControl& c, auto& p, auto&) { c.TabOrder = Integer(p); }},
      {"TabStop", [](TControl& c, auto& p, auto&) { c.TabStop = Boolean(p); }},
      {"OnClick", [](TControl& c, auto& p, auto& x) { c.OnClick = Handler(p, x); }},
  };
  return setters;
}

TPanelBevel Bevel(const DescribedProperty& p) {
  return Enumerated<TPanelBevel>(
      p, {{"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}});
}

const Setters<TPanel>& PanelSetters() {
  static const Setters<TPanel> setters = {
      {"BevelOuter", [](TPanel& c, auto& p, auto&) { c.BevelOuter = Bevel(p); }},
      {"BevelInner", [](TPanel& c, auto& p, auto&) { c.BevelInner = Bevel(p); }},
      {"BevelWidth", [](TPanel& c, auto& p, auto&) { c.BevelWidth = Integer(p); }},
  };
  return setters;
}

// A new timer is enabled with an interval of 1000, and a change to one of its three properties
// takes effect at once. It therefore starts when OnTimer is set, unless Enabled = False or
// Interval = 0 came earlier, and a different Interval read after that begins a new period. Left
// and Top are checked to be integers and then dropped.
const Setters<TTimer>& TimerSetters() {
  static const Setters<TTimer> setters = {
      {"Enabled", [](TTimer& t, auto& p, auto&) { t.Enabled = Boolean(p); }},
      {"Interval",
       [](TTimer& t, auto& p, auto&) { t.Interval = static_cast<unsigned>(Integer(p)); }},
      {"OnTimer", [](TTimer& t, auto& p, auto& c) { t.OnTimer = Handler(p, c); }},
      // Where the designer placed the icon of a component that has no window.
      {"Left", [](TTimer&, auto& p, auto&) { Integer(p); }},
      {"Top", [](TTimer&, auto& p, auto&) { Integer(p); }},
  };
  return setters;
}

// A false result lets ApplyTo try the next table. A setter that refuses the value throws instead,
// so a bad value is not mistaken for an unknown name.
template <class T>
bool Apply(const Setters<T>& setters, T& target, const DescribedProperty& p, const Context& c) {
  const auto it = setters.find(p.name);
  if (it == setters.end()) return false;
  it->second(target, p, c);
  return true;
}

void ApplyTo(TComponent& component, const DescribedProperty& p, const Context& c) {
  if (auto* form = dynamic_cast<TForm*>(&component)) {
    if (Apply(FormSetters(), *form, p, c) || FontProperty(*form->Font, p)) return;
  } else if (auto* timer = dynamic_cast<TTimer*>(&component)) {
    if (Apply(TimerSetters(), *timer, p, c)) return;
  } else if (auto* control = dynamic_cast<TControl*>(&component)) {
    auto* panel = dynamic_cast<TPanel*>(control);
    if ((panel && Apply(PanelSetters(), *panel, p, c)) || Apply(ControlSetters(), *control, p, c))
      return;
    if (FontProperty(*control->Font, p)) {
      // Setting a font property parts the control from the form's font. Properties are applied in
      // order, so a later ParentFont = True still sets this back.
      control->ParentFont = false;
      return;
    }
  }
  Fail(p, "unknown property");
}

TComponent* Make(const DescribedObject& object, TForm& form, const String& resource) {
  TControl* control = nullptr;
  // Class names are matched with case. A new class needs a branch here and, for properties of its
  // own, a table that ApplyTo consults.
  if (object.className == "TButton") {
    control = new TButton(&form);
  } else if (object.className == "TPanel") {
    control = new TPanel(&form);
  } else if (object.className == "TTimer") {
    return new TTimer(&form);
  } else {
    // There is no property to name, so the object's name takes that place in the message.
    throw FormDescriptionError(resource, object.line, object.name,
                               "unknown class '" + object.className + "'");
  }
  control->SetParent(&form);
  return control;
}

}  // namespace

void BindFormDescription(TForm& form, const DescribedObject& root, const String& resource,
                         const String& className, const PublishedTable& table) {
  // Checked before the form is changed, so a description of another class leaves it as it was.
  if (root.className != className)
    throw FormDescriptionError(resource, root.line, root.name,
                               "describes a " + root.className + ", not a " + className);
  const Context context{table};
  form.Name = root.name;
  for (const DescribedProperty& p : root.properties) ApplyTo(form, p, context);
  for (const DescribedObject& child : root.children) {
    // The parser accepts deeper nesting than a form can hold: a button inside a panel is refused
    // before the panel is made, with the button's line and name.
    if (!child.children.empty())
      throw FormDescriptionError(resource, child.children.front().line, child.children.front().name,
                                 "only the form holds components");
    TComponent* component = Make(child, form, resource);
    component->Name = child.name;
    // Set before the first property and cleared after the last, so that the whole batch of
    // assignments falls within the loading state.
    component->SetLoading(true);
    // Fields are bound before the child's properties are applied. A child with no matching field
    // is still made, and a field with no matching child is not touched.
    for (const PublishedTable::Field& field : table.fields)
      if (child.name == field.name) field.bind(component);
    for (const DescribedProperty& p : child.properties) ApplyTo(*component, p, context);
    component->SetLoading(false);
  }
}

void ReadFormDescription(TForm& form, const String& className, const PublishedTable& table) {
  String resource = ":/forms/";
  // The cast is needed because toupper is undefined for a negative char. TForm1 gives
  // ":/forms/TFORM1".
  for (const char ch : className)
    resource += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  const std::optional<String> text = velmora::platform::Toolkit::Current().Resource(resource);
  if (!text) throw FormDescriptionError(resource, 0, String(), "no such resource");
  BindFormDescription(form, ParseFormDescription(*text, resource), resource, className, table);
}

}  // namespace velmora::platform
