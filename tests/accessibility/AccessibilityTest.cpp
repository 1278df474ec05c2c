/*
 * Checks the names, descriptions and roles that Qt's accessibility interfaces report for the
 * clock's window, button and panel. The fixture switches accessibility on and installs an update
 * handler before it creates the form, then empties the list of recorded changes. Tests move time
 * to the timer's next tick, read the panel's name and count the change events sent for it.
 */
#include <gtest/gtest.h>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QAccessible>
#include <QAccessibleEvent>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "TestAccess.h"
#include "VirtualLoop.h"
#include "shell/UVelmora.h"

using velmora::platform::HostOf;
using velmora::platform::LocalDateTime;
using velmora::platform::VirtualLoop;
using velmora::platform::WidgetOf;

namespace {

// The objects whose names changed, in order, as the platform's bridge would be told.
std::vector<QObject*> nameChanges;

// Qt takes a plain function pointer as its update handler, which can carry no state, so the list
// it fills has to live at namespace scope.
void RecordNameChange(QAccessibleEvent* event) {
  if (event->type() == QAccessible::NameChanged) nameChanges.push_back(event->object());
}

QString AccessibleText(QObject* object, QAccessible::Text which) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  // A missing interface gives a text of its own, so a comparison fails with a readable message
  // instead of a crash.
  return face ? face->text(which) : QStringLiteral("<no accessible interface>");
}

QString Q(const String& s) { return QString::fromStdString(s); }

// Qt tells assistive technology of changes only while one is listening; on a display
// server a bridge turns this on when a screen reader appears.
void SetAssistiveTechnologyListening(bool listening) {
  QPlatformAccessibility* accessibility =
      QGuiApplicationPrivate::platformIntegration()->accessibility();
  ASSERT_NE(accessibility, nullptr);
  accessibility->setActive(listening);
}

// The clock as its entry makes it, on the virtual loop, with an assistive technology
// listening.
class AccessibilityTest : public testing::Test {
 protected:
  void SetUp() override {
    loop.SetLocalTime(LocalDateTime(2024, 3, 16, 10, 41, 25));
    SetAssistiveTechnologyListening(true);
    previousHandler = QAccessible::installUpdateHandler(RecordNameChange);
    Application = new TApplication;
    Application->CreateForm(Form1);
    // Creating the form may already set names, so the list is emptied to leave just the changes a
    // test causes.
    nameChanges.clear();
  }

  void TearDown() override {
    delete Application;
    // Form1 is a global that outlives the test, so it is cleared to keep a later one from finding
    // a stale pointer.
    Form1 = nullptr;
    QAccessible::installUpdateHandler(previousHandler);
    SetAssistiveTechnologyListening(false);
  }

  // Lets time run past Timer1's next tick, the clock reading one second later.
  void Tick() {
    const auto due = loop.DueIn(*Form1->Timer1);
    // A day has 86'400'000 milliseconds, so the division turns `due` into a fraction of a day.
    // With 400 ms to go, the clock is set to 10:41:25.600 and reads 10:41:26 when the tick comes.
    loop.SetLocalTime(LocalDateTime(2024, 3, 16, 10, 41, 26) - due / 86'400'000.0);
    loop.Advance(due);
  }

  VirtualLoop loop;
  QAccessible::UpdateHandler previousHandler = nullptr;
};

TEST_F(AccessibilityTest, ButtonIsNamedByItsTextAndDescribedByItsHint) {
  QWidget* button = WidgetOf(*Form1->Button1);
  EXPECT_EQ(AccessibleText(button, QAccessible::Name), "?");
  EXPECT_EQ(AccessibleText(button, QAccessible::Description), "Informazioni sull'uso");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->role(), QAccessible::Button);
}

TEST_F(AccessibilityTest, WindowIsNamedByTheFormCaption) {
  EXPECT_EQ(AccessibleText(&HostOf(*Form1), QAccessible::Name), Q(Form1->Caption));
  // The check above would hold for whatever caption the form had; this one pins the text, leading
  // blanks included.
  EXPECT_EQ(AccessibleText(&HostOf(*Form1), QAccessible::Name),
            "              By Orologiaio   orologiaio@example.org");
}

TEST_F(AccessibilityTest, PanelIsNamedByItsDesignTimeCaptionBeforeTheFirstTick) {
  EXPECT_EQ(AccessibleText(WidgetOf(*Form1->Panel1), QAccessible::Name), "orologiaio@example.org");
}

TEST_F(AccessibilityTest, EveryTickRenamesThePanelAndTellsTheListener) {
  QWidget* panel = WidgetOf(*Form1->Panel1);
  Tick();
  EXPECT_EQ(AccessibleText(panel, QAccessible::Name), Q(Form1->Panel1->Caption));
  EXPECT_TRUE(AccessibleText(panel, QAccessible::Name).endsWith(" 2024 - 10:41:26"))
      << AccessibleText(panel, QAccessible::Name).toStdString();
  EXPECT_EQ(std::count(nameChanges.begin(), nameChanges.end(), panel), 1);

  nameChanges.clear();
  // The clock is not set again: the first tick left it at 10:41:26, and one more interval brings
  // 10:41:27.
  loop.Advance(loop.DueIn(*Form1->Timer1));
  EXPECT_TRUE(AccessibleText(panel, QAccessible::Name).endsWith(" - 10:41:27"))
      << AccessibleText(panel, QAccessible::Name).toStdString();
  EXPECT_EQ(std::count(nameChanges.begin(), nameChanges.end(), panel), 1);
}

TEST_F(AccessibilityTest, HiddenPanelKeepsItsNameCurrent) {
  QWidget* panel = WidgetOf(*Form1->Panel1);
  // Hidden before the tick, so the new caption arrives while the panel is invisible and must still
  // reach its accessible name.
  Form1->Panel1->Visible = false;
  Tick();
  EXPECT_EQ(AccessibleText(panel, QAccessible::Name), Q(Form1->Panel1->Caption));
  EXPECT_TRUE(AccessibleText(panel, QAccessible::Name).endsWith(" - 10:41:26"));
}

}  // namespace
