/*
 * Drives the clock's real window with Qt's mouse, key and activation events and checks its size,
 * focus, hints and closing. Input goes in through QTest, and results are read from Form1,
 * Application and the message boxes the loop has recorded. Two kinds of time run here:
 * loop.Advance moves the program's timers in virtual time, while window activation and tool tips
 * are waited for in real time.
 */
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <ostream>

#include "ClockFixture.h"
#include "TestAccess.h"
#include "WinApiMessageBox.h"

using velmora::platform::HostOf;
using velmora::platform::MessageBoxRequest;
using velmora::platform::WidgetOf;

namespace {

// The window shown and active on the offscreen platform; the about box answers at once.
class WindowTest : public ClockFixture {
 protected:
  void SetUp() override {
    ClockFixture::SetUp();
    // The request is answered without waiting for a user and still counted in MessageBoxes, which
    // the click and key tests read.
    loop.OnMessageBox = [](const MessageBoxRequest&) { return IDOK; };
    Form1->Show();
    loop.ServeDue();
    HostOf(*Form1).activateWindow();
    // Focus and key events need the active window; a fatal failure in SetUp keeps the test body
    // from running without it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&HostOf(*Form1)));
  }

  QWindow* Window() const { return HostOf(*Form1).windowHandle(); }

  // Through the window, so that the click goes where the window system would send it.
  void ClickAt(QPoint where) {
    QTest::mouseClick(Window(), Qt::LeftButton, {}, where);
    QApplication::processEvents();
  }

  // The ground of the tool tip shown, inside its frame.
  static QColor TipGround() {
    // Qt's tool tip widget has no public class, so it is found by class name among the top-level
    // widgets. With none visible the colour returned is invalid and equals no real one.
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->inherits("QTipLabel") && widget->isVisible())
        return widget->grab().toImage().pixelColor(2, 2);
    return {};
  }

  // True needs all three signs; false says that at least one is missing, not which.
  bool Closed() const {
    return Application->Terminated() && loop.QuitRequested() && !Form1->Visible();
  }
};

TEST_F(WindowTest, OpensCentredWithItsSizes) {
  EXPECT_EQ(Form1->Width, 377);
  EXPECT_EQ(Form1->Height, 395);
  EXPECT_EQ(Form1->ClientWidth, 371);
  EXPECT_EQ(Form1->ClientHeight, 370);
  EXPECT_EQ(HostOf(*Form1).size(), QSize(371, 370));
  // The whole outer frame, as the platform drew it, is centred.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QRect frame = HostOf(*Form1).frameGeometry();
  EXPECT_EQ(frame.topLeft(), QPoint(Form1->Left, Form1->Top));
  EXPECT_EQ(Form1->Left, screen.x() + (screen.width() - frame.width()) / 2);
  EXPECT_EQ(Form1->Top, screen.y() + (screen.height() - frame.height()) / 2);
}

TEST_F(WindowTest, ButtonSitsOnTheHubAndHoldsTheFocus) {
  const QRect button = WidgetOf(*Form1->Button1)->geometry();
  EXPECT_EQ(button, QRect(175, 175, 20, 20));
  // The dial's centre for a 371 x 370 client area.
  EXPECT_EQ(QPoint(button.x() + button.width() / 2, button.y() + button.height() / 2),
            QPoint(185, 185));
  EXPECT_TRUE(Form1->Button1->Focused());
  EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*Form1->Button1));
}

TEST_F(WindowTest, Hints) {
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 100);
  struct Case {
    QWidget* widget;
    QPoint where;
    const char* text;
  };
  const Case cases[] = {
      {&HostOf(*Form1), {60, 300}, "Cliccare sull'oroglio per chiudere"},
      {WidgetOf(*Form1->Button1), {10, 10}, "Informazioni sull'uso"},
      {WidgetOf(*Form1->Panel1), {100, 14}, "Per info cliccare sul  ' ? '"},
  };
  for (const Case& c : cases) {
    QTest::mouseMove(c.widget, c.where);
    // Waits up to about a second, 100 rounds of 10 ms. The text is compared too, because a tip
    // that is visible may still be another widget's.
    for (int i = 0; i < 100 && !(QToolTip::isVisible() && QToolTip::text() == c.text); ++i)
      QTest::qWait(10);
    EXPECT_TRUE(QToolTip::isVisible()) << c.text;
    EXPECT_EQ(QToolTip::text().toStdString(), c.text);
    EXPECT_EQ(TipGround(), QColor(0, 255, 255)) << c.text;
    QToolTip::hideText();
  }
}

struct ClickCase {
  const char* name;
  int secondsBefore;
  QPoint where;
  bool closes;
  bool opensAboutBox;
};

// Names the case in test output.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class WindowClickTest : public WindowTest, public testing::WithParamInterface<ClickCase> {};

// A live control keeps the click, while a disabled button or hidden panel leaves its place to the
// form, which closes. So (185, 185) opens the about box at 0 s and closes the clock at 33 s.
TEST_P(WindowClickTest, ClickClosesOnlyOutsideTheLiveControls) {
  const ClickCase& c = GetParam();
  loop.Advance(c.secondsBefore * 1000);
  ClickAt(c.where);
  EXPECT_EQ(Closed(), c.closes);
  EXPECT_EQ(loop.MessageBoxes().size(), c.opensAboutBox ? 1u : 0u);
}

// 33 s: the border has arrived and the button is disabled; 34 s: the panel is hidden.
INSTANTIATE_TEST_SUITE_P(
    Places, WindowClickTest,
    testing::Values(ClickCase{"Ground", 0, {60, 300}, true, false},
                    ClickCase{"Dial", 0, {185, 30}, true, false},
                    ClickCase{"EnabledButton", 0, {185, 185}, false, true},
                    ClickCase{"ShownPanel", 0, {100, 100}, false, false},
                    ClickCase{"DisabledButton", 33, {185, 185}, true, false},
                    ClickCase{"HiddenPanelPlace", 34, {100, 100}, true, false}),
    [](const testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

TEST_F(WindowTest, KeysStopReachingTheButtonAfterTheFirstArrival) {
  QTest::keyClick(Window(), Qt::Key_Return);
  QTest::keyClick(Window(), Qt::Key_Space);
  EXPECT_EQ(loop.MessageBoxes().size(), 2u);

  // The button loses the focus when it is disabled at 33 s, and being enabled again at 34 s does
  // not return it, so the later keys add no boxes to the two.
  loop.Advance(33000);
  EXPECT_FALSE(Form1->Button1->Focused());
  loop.Advance(1000);
  ASSERT_TRUE(Form1->Button1->Enabled);
  EXPECT_FALSE(Form1->Button1->Focused());
  QTest::keyClick(Window(), Qt::Key_Return);
  QTest::keyClick(Window(), Qt::Key_Space);
  EXPECT_EQ(loop.MessageBoxes().size(), 2u);
  EXPECT_FALSE(Closed());
}

TEST_F(WindowTest, ActivationGivesTheButtonTheFocusBack) {
  loop.Advance(34000);
  ASSERT_TRUE(Form1->Button1->Enabled);
  ASSERT_FALSE(Form1->Button1->Focused());

  // Another window has to become active first, because the focus comes back with the form's
  // activation, and the form is already the active window.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  HostOf(*Form1).activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&HostOf(*Form1)));
  EXPECT_TRUE(Form1->Button1->Focused());
  QTest::keyClick(Window(), Qt::Key_Return);
  EXPECT_EQ(loop.MessageBoxes().size(), 1u);
}

}  // namespace
