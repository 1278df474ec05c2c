#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>
#include <string>

#include "ShownFormFixture.h"
#include "TestAccess.h"

using velmora::platform::HostOf;
using velmora::platform::VirtualLoop;
using velmora::platform::WidgetOf;

namespace {

// Sees whether a tool-tip request gets through to the widget it is sent to.
class RequestSeen final : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ToolTip) reached = true;
    return false;
  }
  bool reached = false;
};

// The tip that a tool-tip request on the widget shows, as when the mouse rests on it; none
// when the request does not get through.
std::string ShownOn(QWidget& widget) {
  RequestSeen seen;
  widget.installEventFilter(&seen);
  QHelpEvent rest(QEvent::ToolTip, QPoint(2, 2), widget.mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(&widget, &rest);
  widget.removeEventFilter(&seen);
  return seen.reached ? QToolTip::text().toStdString() : std::string();
}

// The tip's ground, read off the tip window as it would be drawn now.
Rgb TipGround() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() != "qtooltip_label") continue;
    const QRgb p = w->grab().toImage().pixel(3, 2);
    return {qRed(p), qGreen(p), qBlue(p)};
  }
  return {-1, -1, -1};
}

class Hints : public ShownFormFixture {
 protected:
  Hints() {
    form->Hint = "the form";
    button->Hint = "the button";
    panel->Hint = "the panel";
  }
  ~Hints() override { QToolTip::hideText(); }

  static std::string ToolTipOf(const QWidget& widget) { return widget.toolTip().toStdString(); }
};

// A control follows the form's ShowHint, reading it as its own, until it is given a value
// other than the one it reads.
TEST_F(Hints, ControlsFollowTheFormsShowHintUnlessTheySetTheirOwn) {
  struct Case {
    bool formBefore;
    int panelSets;  // -1: leaves it
    bool formAfter;
    const char* button;
    const char* panel;
    const char* form;
    bool panelFollows;
  };
  const Case cases[] = {
      {false, -1, false, "", "", "", true},
      {false, -1, true, "the button", "the panel", "the form", true},
      {true, false, true, "the button", "", "the form", false},
      {false, true, false, "", "the panel", "", false},
      {false, false, true, "the button", "the panel", "the form", true},
      {true, true, false, "", "", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "form " << c.formBefore << ", panel " << c.panelSets
                                    << ", form " << c.formAfter);
    form->ShowHint = c.formBefore;
    panel->ParentShowHint = true;
    if (c.panelSets >= 0) panel->ShowHint = c.panelSets == 1;
    form->ShowHint = c.formAfter;
    EXPECT_EQ(ToolTipOf(*WidgetOf(*button)), c.button);
    EXPECT_EQ(ToolTipOf(*WidgetOf(*panel)), c.panel);
    EXPECT_EQ(ToolTipOf(HostOf(*form)), c.form);
    EXPECT_EQ(panel->ParentShowHint, c.panelFollows);
    EXPECT_EQ(panel->ShowHint, *c.panel != '\0');
  }
}

TEST_F(Hints, AControlTakesTheFormsShowHintWhenItIsPlacedOnIt) {
  form->ShowHint = true;
  auto* late = new TButton(form);
  late->Hint = "late";
  EXPECT_EQ(ToolTipOf(*WidgetOf(*late)), "");
  late->SetParent(form);
  EXPECT_EQ(ToolTipOf(*WidgetOf(*late)), "late");
}

TEST_F(Hints, AChangedHintShowsAtOnce) {
  form->ShowHint = true;
  button->Hint = "new text";
  form->Hint = "new form text";
  EXPECT_EQ(ToolTipOf(*WidgetOf(*button)), "new text");
  EXPECT_EQ(ToolTipOf(HostOf(*form)), "new form text");
}

TEST_F(Hints, RestingOnAControlOrTheFormShowsItsHintWhileTheApplicationShowsHints) {
  form->ShowHint = true;
  EXPECT_EQ(ShownOn(*WidgetOf(*button)), "the button");
  EXPECT_EQ(ShownOn(HostOf(*form)), "the form");
  app->ShowHint = false;
  EXPECT_EQ(ShownOn(*WidgetOf(*button)), "");
  EXPECT_EQ(ShownOn(HostOf(*form)), "");
  app->ShowHint = true;
  EXPECT_EQ(ShownOn(*WidgetOf(*button)), "the button");
}

// The application's hint settings are the whole program's: a new application starts from
// the defaults, whatever the one before it left.
TEST(HintDefaults, ANewApplicationShowsHintsAfterTheDefaultPauseOnTheDefaultColour) {
  VirtualLoop loop;
  Application = new TApplication;
  Application->ShowHint = false;
  Application->HintPause = 50;
  Application->HintColor = clAqua;
  delete Application;
  Application = new TApplication;
  auto* form = new TForm(Application);
  form->Hint = "the form";
  form->ShowHint = true;
  EXPECT_EQ(ShownOn(HostOf(*form)), "the form");
  EXPECT_EQ(TipGround(), Rgb(255, 255, 225));
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
  QToolTip::hideText();
  delete Application;
}

TEST_F(Hints, HintPauseIsTheToolTipDelay) {
  const auto delay = [] {
    return QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay);
  };
  EXPECT_EQ(app->HintPause, 500);
  EXPECT_EQ(delay(), 500);
  app->HintPause = 50;
  EXPECT_EQ(delay(), 50);
  app->HintColor = clAqua;
  EXPECT_EQ(delay(), 50) << "a style sheet keeps the delay";
}

TEST_F(Hints, HintColorIsTheGroundOfTheTipsAtOnce) {
  form->ShowHint = true;
  ASSERT_EQ(ShownOn(*WidgetOf(*button)), "the button");
  EXPECT_EQ(app->HintColor, RGB(255, 255, 225));
  EXPECT_EQ(TipGround(), Rgb(255, 255, 225));
  app->HintColor = clAqua;
  EXPECT_EQ(TipGround(), Rgb(0, 255, 255)) << "the tip already shown";
  app->HintColor = RGB(0x12, 0x34, 0x56);
  ASSERT_EQ(ShownOn(*WidgetOf(*panel)), "the panel");
  EXPECT_EQ(TipGround(), Rgb(0x12, 0x34, 0x56));
}

}  // namespace
