#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <ostream>
#include <stdexcept>

#include "ExtCtrls.h"
#include "FormFixture.h"
#include "StdCtrls.h"
#include "TestAccess.h"

using velmora::platform::MessageBoxRequest;
using velmora::platform::WidgetOf;

namespace {

class Dispatch;

// A kind of handler: how to install one, and how to have it called.
struct HandlerKind {
  const char* name;
  std::function<void(Dispatch&, TNotifyEvent)> install;
  std::function<void(Dispatch&)> trigger;
};

void PrintTo(const HandlerKind& kind, std::ostream* out) { *out << kind.name; }

// An exception thrown in a handler ends that handler only: its text goes to the error box,
// titled with the application's title, and the loop carries on.
class Dispatch : public FormFixture, public testing::WithParamInterface<HandlerKind> {
 public:
  Dispatch() {
    button->SetParent(form);
    button->Width = 40;
    button->Height = 20;
    ticker->Interval = 500;
    ticker->OnTimer = [this](TObject*) { ++ticks; };
  }

  void ExpectOneBox(const char* text) {
    ASSERT_EQ(loop.MessageBoxes().size(), 1u);
    EXPECT_EQ(loop.MessageBoxes()[0].caption, "Layer tests");
    EXPECT_EQ(loop.MessageBoxes()[0].text, text);
  }

  using FormFixture::form;
  using FormFixture::loop;
  TButton* const button = new TButton(form);
  TTimer* const ticker = new TTimer(form);
  int ticks = 0;
};

TEST_P(Dispatch, AnExceptionEndsTheHandlerAndShowsItsText) {
  int reachedAfter = 0;
  int calls = 0;
  GetParam().install(*this, [&](TObject*) {
    if (++calls == 1) throw std::runtime_error("the handler failed");
    ++reachedAfter;
  });
  GetParam().trigger(*this);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(reachedAfter, 0);
  ExpectOneBox("the handler failed");

  const int ticksBefore = ticks;
  loop.Advance(1000);
  EXPECT_EQ(ticks - ticksBefore, 2) << "timers keep firing";
  GetParam().trigger(*this);
  EXPECT_EQ(reachedAfter, 1) << "the handler runs again next time";
  EXPECT_EQ(loop.MessageBoxes().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, Dispatch,
    testing::Values(
        HandlerKind{"Timer",
                    [](Dispatch& d, TNotifyEvent h) {
                      auto* t = new TTimer(d.form);
                      t->Interval = 10'000;
                      t->OnTimer = std::move(h);
                    },
                    [](Dispatch& d) { d.loop.Advance(10'000); }},
        HandlerKind{"Paint", [](Dispatch& d, TNotifyEvent h) { d.form->OnPaint = std::move(h); },
                    [](Dispatch& d) { d.form->Repaint(); }},
        HandlerKind{"Click", [](Dispatch& d, TNotifyEvent h) { d.button->OnClick = std::move(h); },
                    [](Dispatch& d) { QTest::mouseClick(WidgetOf(*d.button), Qt::LeftButton); }}),
    [](const testing::TestParamInfo<HandlerKind>& info) { return info.param.name; });

// The box is modal, and the timers go on firing while it is open.
TEST_F(Dispatch, TimersFireWhileTheErrorBoxIsOpen) {
  int ticksWhileOpen = -1;
  loop.OnMessageBox = [&](const MessageBoxRequest&) {
    const int before = ticks;
    loop.Advance(2000);
    ticksWhileOpen = ticks - before;
    return 1;
  };
  form->OnPaint = [](TObject*) { throw Exception("no paint"); };
  form->Repaint();
  ExpectOneBox("no paint");
  EXPECT_EQ(ticksWhileOpen, 4);
}

// A timer refused inside a handler is an exception like any other.
TEST_F(Dispatch, ARefusedTimerInAHandlerIsShownInTheBox) {
  TTimer* late = new TTimer(form);
  late->Enabled = false;
  late->OnTimer = [](TObject*) {};
  ticker->OnTimer = [&](TObject*) {
    loop.RefuseTimers(1);
    late->Enabled = true;
  };
  loop.Advance(500);
  ExpectOneBox("Not enough timers available");
  EXPECT_FALSE(late->Running());
  EXPECT_TRUE(ticker->Running());
}

}  // namespace
