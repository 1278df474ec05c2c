#pragma once

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "ExtCtrls.h"
#include "FormFixture.h"
#include "StdCtrls.h"
#include "TestAccess.h"

using velmora::platform::HostOf;

// The form shown and active on the offscreen platform, with a button and a panel on it.
// Mouse and keys go to its window, so Qt picks the receiver as it would for a user.
class ShownFormFixture : public FormFixture {
 protected:
  ShownFormFixture() {
    Place(*button, 10, 10, 60, 20);
    Place(*panel, 10, 40, 60, 20);
    form->OnClick = [this](TObject*) { ++formClicks; };
    button->OnClick = [this](TObject*) { ++buttonClicks; };
    form->Show();
    HostOf(*form).activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Window()));
  }

  QWindow* Window() const { return HostOf(*form).windowHandle(); }
  // Lets Qt deliver what is queued: updates asked for while delivering come a pass later.
  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  // What the screen shows of the window there.
  QImage Screen(const TRect& r) const {
    return QGuiApplication::primaryScreen()
        ->grabWindow(Window()->winId(), r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }
  // An image of the client area with the visible controls blotted out: the form does not
  // draw there.
  QImage WithoutControls(QImage image) const {
    QPainter painter(&image);
    for (const TControl* control : form->Controls()) {
      if (!control->Visible) continue;
      const TRect r = control->BoundsRect();
      painter.fillRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top, Qt::magenta);
    }
    return image;
  }
  // What the screen shows of the form, and the form's own pixels, both without the controls.
  QImage ShownClient() const {
    return WithoutControls(Screen({0, 0, form->ClientWidth, form->ClientHeight}));
  }
  QImage OwnClient() const { return WithoutControls(Pixels().copy()); }
  // A left click at the middle of where the control lies, whatever lies there now.
  void ClickOn(const TControl& control) {
    const TRect r = control.BoundsRect();
    QTest::mouseClick(Window(), Qt::LeftButton, {},
                      QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  }

  TButton* const button = new TButton(form);
  TPanel* const panel = new TPanel(form);
  int formClicks = 0;
  int buttonClicks = 0;
};
