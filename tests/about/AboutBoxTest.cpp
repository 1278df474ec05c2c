/*
 * Drives the clock's about box on a simulated loop and checks the order of sound and box, the
 * box's owner, type and text, and that ticking goes on while it is open. The fixture hooks a
 * recorder into the form's canvas and paint handler, then advances the loop. Message box requests
 * arrive at loop.OnMessageBox from inside the button's click handler, so a test can advance time
 * there and compare snapshots taken at opening and at closing.
 */
#include <string>
#include <vector>

#include "ExpectedNotice.h"
#include "RecordedSound.h"
#include "WinApiMessageBox.h"
#include "tests/program/ClockFixture.h"
#include "tests/program/PaintedDial.h"

using velmora::platform::MessageBoxRequest;

namespace {

// Drawing the same line twice in pmNotXor restores the pixels beneath, so one pen both shows and
// removes the hand.
constexpr TPen kSecondHandPen{2, clBlue, pmNotXor};

// Every figure, with whether a paint drew it or an event drew it straight onto the screen.
class PaintAwareRecording final : public velmora::platform::DrawingSurface {
 public:
  void Line(TPoint from, TPoint to, const TPen& pen) override {
    all.Line(from, to, pen);
    if (!inPaint) outsidePaint.Line(from, to, pen);
  }
  void Ellipse(const TRect& box, const TPen& pen, const TBrush& brush) override {
    all.Ellipse(box, pen, brush);
    if (!inPaint) outsidePaint.Ellipse(box, pen, brush);
  }

  RecordingSurface all;
  RecordingSurface outsidePaint;
  bool inPaint = false;
};

// What the clock shows at one moment.
struct Shown {
  String caption;
  TRect border;
  Figure secondHand;
  // Also serves as an index: lines recorded after this snapshot start here in
  // outsidePaint.Lines().
  std::size_t handsDrawnOutsidePaint;
};

// The clock a second and a half after start-up, ticking steadily, its sounds recorded.
class AboutBoxTest : public ClockFixture {
 protected:
  void SetUp() override {
    ClockFixture::SetUp();
    Form1->Canvas->SetObserver(&drawn);
    // The capture copies the current handler before the assignment replaces it, so the wrapper
    // calls the form's own painting and not itself. The observer and wrapper go in before the loop
    // advances, so the drawing of those 1500 ms is already recorded and sorted.
    Form1->OnPaint = [this, paint = TNotifyEvent(Form1->OnPaint)](TObject* sender) {
      drawn.inPaint = true;
      paint(sender);
      drawn.inPaint = false;
    };
    loop.Advance(1500);
  }

  Shown Now() const {
    const auto dial = PaintedDial::Last(drawn.all.figures);
    // A missing dial fails the test but still yields an empty border and figure, since a function
    // returning a value cannot use ASSERT_TRUE.
    EXPECT_TRUE(dial);
    return {Form1->Panel1->Caption, dial ? dial->Border() : TRect{}, dial ? dial->second : Figure{},
            drawn.outsidePaint.Lines().size()};
  }

  static void ClickTheButton() { Form1->Button1->OnClick(Form1->Button1); }

  RecordedSound sound;
  PaintAwareRecording drawn;
};

TRect Inset(TRect r, int by) { return {r.Left + by, r.Top + by, r.Right - by, r.Bottom - by}; }

TEST_F(AboutBoxTest, SoundFirstThenTheNoticeWhileTheClockRunsOn) {
  sound.AddDign();
  std::vector<std::string> soundsAtOpen;
  Shown atOpen;
  Shown atClose;
  loop.OnMessageBox = [&](const MessageBoxRequest&) {
    soundsAtOpen = sound.Sounds();
    atOpen = Now();
    loop.Advance(10000);
    atClose = Now();
    return IDOK;
  };

  ClickTheButton();

  EXPECT_EQ(soundsAtOpen, std::vector<std::string>{sound.DignHostPath()})
      << "the sound is asked for before the box opens";
  ASSERT_EQ(loop.MessageBoxes().size(), 1u);
  const MessageBoxRequest& box = loop.MessageBoxes()[0];
  EXPECT_EQ(box.owner, Form1);
  EXPECT_EQ(box.type, MB_OK);
  EXPECT_EQ(box.rawCaption, "Velmora - Orologiaio");
  EXPECT_EQ(box.caption, "Velmora - Orologiaio");
  EXPECT_EQ(box.rawText, NoticeBytes());
  EXPECT_EQ(box.text, JoinedBy(NoticeLines(), '\n'));

  // Ten ticks inside the box: each undraws the hand and draws the next, outside any paint;
  // the date line follows them and the border closes in 5 pixels a step.
  EXPECT_EQ(atOpen.caption, "Saturday 16 March 2024 - 10:41:26");
  EXPECT_EQ(atClose.caption, "Saturday 16 March 2024 - 10:41:36");
  // Ten steps of 5 pixels move each side in by 50, so width and height shrink by 100.
  EXPECT_EQ(atClose.border, Inset(atOpen.border, 50));
  const std::vector<Figure> hands = drawn.outsidePaint.Lines();
  // Ten ticks at two lines each make 20; a different count stops here, before the loop below would
  // pair the lines wrongly.
  ASSERT_EQ(atClose.handsDrawnOutsidePaint, atOpen.handsDrawnOutsidePaint + 20);
  for (std::size_t i = atOpen.handsDrawnOutsidePaint; i < hands.size(); i += 2) {
    for (const Figure& hand : {hands[i], hands[i + 1]}) {
      EXPECT_EQ(hand.pen.Mode, kSecondHandPen.Mode);
      EXPECT_EQ(hand.pen.Color, kSecondHandPen.Color);
    }
    EXPECT_NE(hands[i + 1].to, hands[i].to) << "tick " << i / 2 << " moves the hand";
  }
  EXPECT_NE(atClose.secondHand.to, atOpen.secondHand.to);
  EXPECT_EQ(atClose.secondHand.to, hands.back().to);
}

TEST_F(AboutBoxTest, NothingFollowsOnceTheBoxIsClosed) {
  sound.AddDign();
  ClickTheButton();
  ASSERT_EQ(loop.MessageBoxes().size(), 1u);
  // Installed only after the first box has been answered, so any call during the next five seconds
  // is a failure.
  loop.OnMessageBox = [](const MessageBoxRequest&) -> int {
    ADD_FAILURE() << "a second box";
    return IDOK;
  };

  loop.Advance(5000);

  EXPECT_EQ(loop.MessageBoxes().size(), 1u);
  EXPECT_EQ(sound.Sounds(), std::vector<std::string>{sound.DignHostPath()});
  EXPECT_FALSE(Application->Terminated());
  EXPECT_EQ(String(Form1->Panel1->Caption), "Saturday 16 March 2024 - 10:41:31");
}

TEST_F(AboutBoxTest, WithoutTheSoundFileTheAlertPlaysAndTheBoxStillOpens) {
  std::vector<std::string> soundsAtOpen;
  loop.OnMessageBox = [&](const MessageBoxRequest&) {
    soundsAtOpen = sound.Sounds();
    return IDOK;
  };

  ClickTheButton();

  EXPECT_EQ(soundsAtOpen, std::vector<std::string>{RecordedSound::kAlert});
  ASSERT_EQ(loop.MessageBoxes().size(), 1u);
  EXPECT_EQ(loop.MessageBoxes()[0].rawText, NoticeBytes());
}

}  // namespace
