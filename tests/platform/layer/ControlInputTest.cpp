/*
 * Sends simulated mouse and key events to a shown form holding a button and a panel, and checks
 * through click counters and focus queries which of them responds. Events go to the form's window,
 * so position decides who gets a click and focus decides who gets a key. The counters add up
 * within a test, so a loop that judges each round alone resets them first.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "ShownFormFixture.h"
#include "TestAccess.h"

using velmora::platform::HostOf;
using velmora::platform::WidgetOf;

namespace {

using ControlInput = ShownFormFixture;

// A disabled or hidden button lets the click through to the form, while a visible panel keeps it
// from the form though nothing is counted for the panel.
TEST_F(ControlInput, ClicksReachTheTopmostControlThatTakesMouseInput) {
  struct Case {
    const char* name;
    void (*prepare)(TButton&, TPanel&);
    bool onButton;
    int form;
    int button;
  };
  const Case cases[] = {
      {"enabled button", [](TButton&, TPanel&) {}, true, 0, 1},
      {"disabled button", [](TButton& b, TPanel&) { b.Enabled = false; }, true, 1, 0},
      {"hidden button", [](TButton& b, TPanel&) { b.Visible = false; }, true, 1, 0},
      {"re-enabled button",
       [](TButton& b, TPanel&) {
         b.Enabled = false;
         b.Enabled = true;
       },
       true, 0, 1},
      {"visible panel", [](TButton&, TPanel&) {}, false, 0, 0},
      {"hidden panel", [](TButton&, TPanel& p) { p.Visible = false; }, false, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one form, so what the last one disabled or hid is put back before the next
    // is prepared.
    button->Enabled = true;
    button->Visible = true;
    panel->Visible = true;
    formClicks = buttonClicks = 0;
    c.prepare(*button, *panel);
    // The cast gives both arms of the conditional a common type, TControl; TButton and TPanel have
    // none by themselves.
    ClickOn(c.onButton ? static_cast<TControl&>(*button) : *panel);
    EXPECT_EQ(formClicks, c.form);
    EXPECT_EQ(buttonClicks, c.button);
  }
}

TEST_F(ControlInput, AClickOnTheGroundGoesToTheForm) {
  QTest::mouseClick(Window(), Qt::LeftButton, {}, QPoint(90, 70));
  EXPECT_EQ(formClicks, 1);
}

// A click on the form is a left press on it and a release inside its client area.
TEST_F(ControlInput, OnlyALeftPressAndReleaseOnTheGroundClickTheForm) {
  // Three gestures that each miss one condition: the wrong button, a press at 30,20 released on
  // the ground, and a press on the ground released outside the client area. Nothing is reset
  // between them, so the zeros below cover all three.
  QTest::mouseClick(Window(), Qt::RightButton, {}, QPoint(90, 70));
  QTest::mousePress(Window(), Qt::LeftButton, {}, QPoint(30, 20));
  QTest::mouseRelease(Window(), Qt::LeftButton, {}, QPoint(90, 70));
  QTest::mousePress(Window(), Qt::LeftButton, {}, QPoint(90, 70));
  QTest::mouseRelease(Window(), Qt::LeftButton, {}, QPoint(150, 150));
  EXPECT_EQ(formClicks, 0);
  EXPECT_EQ(buttonClicks, 0);
}

TEST_F(ControlInput, EnterAndSpaceClickTheFocusedButton) {
  ASSERT_TRUE(button->Focused());
  // Qt reports the main Return key and the keypad's Enter as different keys, so both are tried.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    SCOPED_TRACE(key);
    buttonClicks = 0;
    QTest::keyClick(Window(), key);
    EXPECT_EQ(buttonClicks, 1);
  }
  EXPECT_EQ(formClicks, 0);
}

// The focus stays with the form until the window is next activated, which gives it to the
// first control that takes it.
TEST_F(ControlInput, DisablingTheFocusedButtonGivesTheFocusToTheFormUntilActivation) {
  // Created after the fixture's button, this one comes later in the focus order: it would get the
  // focus if disabling passed it along, and must not get it on activation.
  auto* second = new TButton(form);
  second->SetParent(form);
  second->Left = 10;
  second->Top = 65;
  second->Width = 60;
  second->Height = 10;
  int secondClicks = 0;
  second->OnClick = [&](TObject*) { ++secondClicks; };
  ASSERT_TRUE(button->Focused());

  button->Enabled = false;
  EXPECT_FALSE(button->Focused());
  EXPECT_FALSE(second->Focused()) << "the focus goes to the form, not to the next control";
  // Enabling the button again doesn't bring the focus back, so the Return below clicks neither
  // button.
  button->Enabled = true;
  EXPECT_FALSE(button->Focused());
  QTest::keyClick(Window(), Qt::Key_Return);
  EXPECT_EQ(buttonClicks + secondClicks, 0);

  // Another window has to take the activation first, or the form's window would never be activated
  // anew. Activation arrives asynchronously, hence the waits.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  HostOf(*form).activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
  EXPECT_TRUE(button->Focused());
  QTest::keyClick(Window(), Qt::Key_Return);
  EXPECT_EQ(buttonClicks, 1);
}

// Neither way of moving the focus may reach the panel: a click on it leaves the button focused,
// and Tab passes it by.
TEST_F(ControlInput, APanelTakesNoFocus) {
  ClickOn(*panel);
  EXPECT_TRUE(button->Focused());
  QTest::keyClick(Window(), Qt::Key_Tab);
  EXPECT_FALSE(WidgetOf(*panel)->hasFocus());
}

}  // namespace
