#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PictureCheck.h"
#include "VirtualLoop.h"
#include "shell/UVelmora.h"

using velmora::platform::LocalDateTime;
using velmora::platform::VirtualLoop;

namespace {

using Verdict = PictureCheck::Verdict;

// The clock after its first paint, its picture under check.
class PictureCheckTest : public testing::Test {
 protected:
  void SetUp() override {
    loop.SetLocalTime(LocalDateTime(2026, 12, 18, 10, 41, 25, 500));
    Application = new TApplication;
    Application->CreateForm(Form1);
    check = std::make_unique<PictureCheck>(*Form1);
    loop.ServeDue();
  }

  void TearDown() override {
    delete Application;
    Form1 = nullptr;
  }

  // The verdict after each event of the next second.
  std::vector<Verdict> VerdictsOverASecond() {
    std::vector<Verdict> verdicts;
    const std::int64_t until = loop.Elapsed() + 1000;
    while (loop.ServeNextUntil(until)) verdicts.push_back(check->Check().verdict);
    return verdicts;
  }

  VirtualLoop loop;
  std::unique_ptr<PictureCheck> check;
};

TEST_F(PictureCheckTest, FirstPaintWithItsBorderBlackOnBlack) {
  EXPECT_EQ(check->Check().verdict, Verdict::True);
  loop.Advance(1000);
  EXPECT_EQ(check->Check().verdict, Verdict::True);
}

TEST_F(PictureCheckTest, SeesAGhostHandAndLeavesThePenAsItWas) {
  loop.Advance(2000);
  ASSERT_EQ(check->Check().verdict, Verdict::True);

  // What a missed undraw leaves: a hand drawn straight onto the screen, in the not-xor pen.
  Form1->Canvas->MoveTo(185, 185);
  Form1->Canvas->LineTo(300, 100);
  const PictureCheck::Result ghost = check->Check();
  EXPECT_EQ(ghost.verdict, Verdict::False);
  EXPECT_NE(ghost.what.find("pixels differ"), std::string::npos) << ghost.what;
  const TPen& pen = *Form1->Canvas->Pen;
  EXPECT_EQ(pen.Width, 2);
  EXPECT_EQ(pen.Color, clBlue);
  EXPECT_EQ(pen.Mode, pmNotXor);

  Form1->Canvas->MoveTo(185, 185);
  Form1->Canvas->LineTo(300, 100);
  EXPECT_EQ(check->Check().verdict, Verdict::True);
}

TEST_F(PictureCheckTest, OwesWhileTheStateIsAheadOfThePicture) {
  loop.Advance(1000);
  // Timer1, Timer3 and the paint Timer3 asks for. The border's step is owed until its paint.
  EXPECT_EQ(VerdictsOverASecond(), (std::vector{Verdict::True, Verdict::Owed, Verdict::True}));
  // Moved by whole hours, the tick takes the second-hand path; the hour hand waits too.
  loop.SetLocalTime(loop.LocalNow() + 3.0 / 24);
  EXPECT_EQ(VerdictsOverASecond(), (std::vector{Verdict::Owed, Verdict::Owed, Verdict::True}));
}

}  // namespace
