/*
 * Feeds textual form descriptions to Bind and checks the form, the probe's fields and the handlers
 * that result. Each test calls Bind first, since its checks depend on what that sets up. Handlers
 * log their names in probe.calls, which shows which ran and in what order, and loop supplies
 * virtual time for the timers.
 */
#include <gtest/gtest.h>

#include "BinderFixture.h"

namespace {

using FormBinder = BinderFixture;

constexpr const char* kDescription = R"(object Probe: TFormProbe
  Caption = 'Probe'
  ClientWidth = 200
  ClientHeight = 120
  Color = clAqua
  OnClick = FormClick
  object Panel1: TPanel
    Left = 10
    Top = 20
    Width = 80
    Height = 30
    BevelInner = bvLowered
    BevelWidth = 4
    Caption = 'date'
    Visible = False
  end
  object Button1: TButton
    Left = 100
    Top = 20
    Width = 20
    Height = 20
    Caption = '?'
    Font.Style = [fsBold]
    Enabled = False
    OnClick = Button1Click
  end
  object Timer1: TTimer
    Interval = 250
    OnTimer = Timer1Timer
  end
  object Timer2: TTimer
    Enabled = False
    OnTimer = Timer1Timer
  end
end
)";

TEST_F(FormBinder, MakesTheComponentsInStoredOrderAndBindsFieldsByName) {
  Bind(kDescription);
  EXPECT_EQ(form->Name, "Probe");
  ASSERT_EQ(form->ComponentCount(), 4);
  const char* names[] = {"Panel1", "Button1", "Timer1", "Timer2"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(form->Components(i)->Name, names[i]);
  EXPECT_EQ(probe.Panel1, form->Components(0));
  EXPECT_EQ(probe.Button1, form->Components(1));
  EXPECT_EQ(probe.Timer1, form->Components(2));
  EXPECT_EQ(probe.Button1->Parent(), form);
  // Timers are components but not controls, so four components give two controls.
  EXPECT_EQ(form->Controls().size(), 2u);
}

TEST_F(FormBinder, SetsTheStoredProperties) {
  Bind(kDescription);
  EXPECT_EQ(form->ClientWidth, 200);
  EXPECT_EQ(form->Color, clAqua);
  // TRect holds edges, not sizes: 10 + 80 gives the right edge 90, and 20 + 30 the bottom edge 50.
  EXPECT_EQ(probe.Panel1->BoundsRect(), (TRect{10, 20, 90, 50}));
  EXPECT_EQ(probe.Panel1->BevelInner, bvLowered);
  EXPECT_EQ(probe.Panel1->BevelWidth, 4);
  EXPECT_FALSE(probe.Panel1->Visible);
  EXPECT_FALSE(probe.Button1->Enabled);
  EXPECT_EQ(probe.Button1->Font->Style, fsBold);
  EXPECT_FALSE(probe.Button1->ParentFont) << "a font of its own";
  EXPECT_EQ(probe.Button1->Caption.get(), "?");
}

TEST_F(FormBinder, BindsHandlersByName) {
  Bind(kDescription);
  form->HostClicked();
  probe.Button1->OnClick(probe.Button1);
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"FormClick", "Button1Click"}));
}

TEST_F(FormBinder, AnEnabledTimerStartsWhenItsHandlerIsRead) {
  Bind(kDescription);
  EXPECT_EQ(loop.DueIn(*probe.Timer1), 250);
  // Timer2 stores Enabled = False ahead of the same handler, so reading OnTimer must not start it.
  EXPECT_FALSE(loop.TimerRunning(*static_cast<TTimer*>(form->Components(3))));
  // With an interval of 250, advancing by 500 gives two calls; the one due exactly at 500 counts.
  loop.Advance(500);
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"Timer1Timer", "Timer1Timer"}));
}

// Later properties see what earlier ones did: the outer size set first, the client size after
// it wins, and the other way round.
TEST_F(FormBinder, SetsThePropertiesInStoredOrder) {
  struct Case {
    const char* text;
    int clientWidth;
  };
  // The frame takes 6 of the width, so a Width of 377 read last leaves 377 - 6 = 371.
  const Case cases[] = {
      {"object P: TFormProbe\n  Width = 377\n  ClientWidth = 300\nend\n", 300},
      {"object P: TFormProbe\n  ClientWidth = 300\n  Width = 377\nend\n", 371},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Bind(c.text);
    EXPECT_EQ(form->ClientWidth, c.clientWidth);
  }
}

}  // namespace
