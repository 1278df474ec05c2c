#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "Controls.h"
#include "Forms.h"
#include "TestAccess.h"
#include "VirtualLoop.h"

using velmora::platform::HostOf;
using velmora::platform::VirtualLoop;

// A colour as the form's pixels hold it, printed readably when a check fails.
struct Rgb {
  Rgb() = default;
  Rgb(int red, int green, int blue) : r(red), g(green), b(blue) {}
  int r = 0;
  int g = 0;
  int b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << '(' << c.r << ", " << c.g << ", " << c.b << ')';
  }
};

inline Rgb ToRgb(TColor c) { return {GetRValue(c), GetGValue(c), GetBValue(c)}; }

// A plain form on a black ground, on the virtual loop, owned by a fresh application.
class FormFixture : public testing::Test {
 protected:
  FormFixture() {
    Application->Title = "Layer tests";
    form->ClientWidth = 100;
    form->ClientHeight = 80;
    form->Color = clBlack;
    loop.ServeDue();
  }
  ~FormFixture() override { delete Application; }

  Rgb Pixel(int x, int y) const {
    const QRgb p = HostOf(*form).Pixels().pixel(x, y);
    return {qRed(p), qGreen(p), qBlue(p)};
  }
  const QImage& Pixels() const { return HostOf(*form).Pixels(); }
  void Paint() {
    form->Invalidate();
    loop.ServeDue();
  }
  // Puts a control on the form.
  void Place(TControl& control, int left, int top, int width, int height) {
    control.SetParent(form);
    control.Left = left;
    control.Top = top;
    control.Width = width;
    control.Height = height;
  }

  VirtualLoop loop;
  TApplication* const app = Application = new TApplication;
  TForm* const form = new TForm(app);
};
