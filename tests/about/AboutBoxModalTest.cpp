#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWindow>

#include "ExpectedNotice.h"
#include "ModalBoxWatcher.h"
#include "QtMessageLoop.h"
#include "RecordedSound.h"
#include "TestAccess.h"
#include "shell/UVelmora.h"

using velmora::platform::HostOf;
using velmora::platform::MessageBoxOutput;
using velmora::platform::MessageLoop;
using velmora::platform::QtMessageLoop;

namespace {

// The clock on Qt's own loop, shown and active on the offscreen platform, so the box is a
// real application-modal QMessageBox and input reaches the windows as a user's would.
class AboutBoxModalTest : public testing::Test {
 protected:
  void SetUp() override {
    MessageLoop::Install(&qtLoop);
    MessageBoxOutput::Install(&qtLoop);
    Application = new TApplication;
    Application->CreateForm(Form1);
    Form1->Show();
    HostOf(*Form1).activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
    ASSERT_TRUE(Form1->Button1->Focused());
  }

  void TearDown() override {
    delete Application;
    Form1 = nullptr;
    // A quit asked for by a closing test must not reach a later test's box.
    QCoreApplication::processEvents();
    MessageBoxOutput::Install(nullptr);
    MessageLoop::Install(nullptr);
  }

  static QWindow* Window() { return HostOf(*Form1).windowHandle(); }
  static void ClickAt(QPoint point) { QTest::mouseClick(Window(), Qt::LeftButton, {}, point); }
  static void ClickTheButton() { ClickAt({185, 185}); }

  static void CloseWithOk(QMessageBox& box) {
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ASSERT_TRUE(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
  }

  // Steps the border in until it has reached the button, as Timer3's events do.
  static void BorderArrives() {
    for (int step = 0; step < 33; ++step) Form1->Timer3->Fire();
    ASSERT_FALSE(Form1->Button1->Enabled);
  }

  QtMessageLoop qtLoop;
  RecordedSound sound;
};

TEST_F(AboutBoxModalTest, ClickOpensOneModalBoxThatTheFormCannotReachUntilOk) {
  bool checked = false;
  ModalBoxWatcher watcher([&](QMessageBox& box) {
    EXPECT_EQ(box.parentWidget(), &HostOf(*Form1));
    EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(box.buttons().size(), 1);

    // The clock ticks on behind the box.
    const String caption = Form1->Panel1->Caption;
    EXPECT_TRUE(QTest::qWaitFor([&] { return String(Form1->Panel1->Caption) != caption; }));

    // The form is blocked: neither its button nor its ground takes a click.
    ClickTheButton();
    ClickAt({60, 300});
    QTest::keyClick(Window(), Qt::Key_Return);
    EXPECT_FALSE(Application->Terminated());
    EXPECT_TRUE(box.isVisible());
    checked = true;
    CloseWithOk(box);
  });

  ClickTheButton();

  EXPECT_TRUE(checked);
  ASSERT_EQ(watcher.Boxes().size(), 1u);
  EXPECT_EQ(watcher.Boxes()[0].title, "Velmora - Orologiaio");
  EXPECT_EQ(watcher.Boxes()[0].text.toStdString(), JoinedBy(NoticeLines(), '\n'));
  EXPECT_EQ(sound.Sounds(), std::vector<std::string>{RecordedSound::kAlert});
  EXPECT_FALSE(Application->Terminated());
  EXPECT_TRUE(Form1->Visible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A message box offers only to be closed: no minimise or maximise box, and no picture on
// its button, whatever the platform's theme gives dialog buttons.
TEST_F(AboutBoxModalTest, BoxOffersOnlyToBeClosedAndItsButtonBearsNoPicture) {
  bool checked = false;
  ModalBoxWatcher watcher([&](QMessageBox& box) {
    const Qt::WindowFlags flags = box.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->icon().isNull());
    checked = true;
    CloseWithOk(box);
  });
  ClickTheButton();
  EXPECT_TRUE(checked);
}

TEST_F(AboutBoxModalTest, EnterAndSpaceOpenItWhileTheButtonHasTheFocus) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    SCOPED_TRACE(key);
    HostOf(*Form1).activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
    ASSERT_TRUE(Form1->Button1->Focused());
    ModalBoxWatcher watcher([](QMessageBox& box) { CloseWithOk(box); });

    QTest::keyClick(Window(), key);

    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].title, "Velmora - Orologiaio");
  }
  EXPECT_FALSE(Application->Terminated());
}

// Once the border has taken the focus from the button, the spring-back enables it again but
// leaves the focus on the form.
TEST_F(AboutBoxModalTest, AfterTheBorderArrivesKeysNoLongerOpenIt) {
  BorderArrives();
  Form1->Timer2->Fire();
  ASSERT_TRUE(Form1->Button1->Enabled);
  ModalBoxWatcher watcher([](QMessageBox& box) { CloseWithOk(box); });

  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) QTest::keyClick(Window(), key);

  EXPECT_TRUE(watcher.Boxes().empty());
  EXPECT_FALSE(Application->Terminated());
}

TEST_F(AboutBoxModalTest, ClickOnTheButtonTheBorderDisabledClosesTheProgram) {
  BorderArrives();
  ModalBoxWatcher watcher([](QMessageBox& box) { CloseWithOk(box); });

  ClickTheButton();

  EXPECT_TRUE(watcher.Boxes().empty());
  EXPECT_TRUE(sound.Sounds().empty());
  EXPECT_TRUE(Application->Terminated());
  EXPECT_FALSE(Form1->Visible());
}

}  // namespace
