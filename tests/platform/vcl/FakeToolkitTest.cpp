// The component library on a toolkit of the test's own, with no Qt in the process: what a
// form and its controls ask of their window and carriers goes through the peer interfaces
// alone.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Forms.h"
#include "RecordingSurface.h"
#include "StdCtrls.h"
#include "Toolkit.h"
#include "VirtualLoop.h"

using velmora::platform::DrawingSurface;
using velmora::platform::RecordingSurface;
using velmora::platform::VirtualLoop;

namespace {

using velmora::platform::ButtonPeer;
using velmora::platform::FormWindow;
using velmora::platform::PanelPeer;
using velmora::platform::Toolkit;

// Stands in for the real window by keeping what the form asks of it in public fields, which the
// tests read directly. Requests that no test looks at are accepted and dropped.
class FakeWindow final : public FormWindow {
 public:
  void SetTitle(const String&) override {}
  void SetHint(const String&) override {}
  void SetIcon(const String&) override {}
  void SetIconName(const String& name) override { iconName = name; }
  void FixFrame() override { ++framesFixed; }
  TPoint Place() const override { return place; }
  // Counts the calls as well as keeping the place, so a test can tell a repeated move to the same
  // spot from no move.
  void Move(TPoint to) override {
    place = to;
    ++moves;
  }
  // On a screen of 1000 x 800.
  void CentreOnScreen(int outerWidth, int outerHeight) override {
    // Goes through Move, so centring counts as a move too. A form of 200 x 100 lands at (400,
    // 350).
    Move({(1000 - outerWidth) / 2, (800 - outerHeight) / 2});
  }
  int ClientWidth() const override { return width; }
  int ClientHeight() const override { return height; }
  void ResizeClient(int w, int h, TColor, bool) override {
    width = w;
    height = h;
  }
  void FillClient(TColor) override {}
  void Show() override { visible = true; }
  void Hide() override { visible = false; }
  bool Visible() const override { return visible; }
  void Invalidate(const TRect& rect) override { invalidated.push_back(rect); }
  // An update is pending from the first Invalidate until BeginPaint empties the list.
  bool UpdatePending() const override { return !invalidated.empty(); }
  // Notes the ground colour of each paint and hands out the paint surface. Drawing outside a paint
  // gets the other surface, so a test can see which of the two a line went to.
  DrawingSurface& BeginPaint(TColor ground) override {
    grounds.push_back(ground);
    invalidated.clear();
    return paint;
  }
  void EndPaint(TColor) override { ++paintsEnded; }
  DrawingSurface& WindowSurface() override { return outside; }

  TPoint place;
  String iconName;
  int width = 1;
  int height = 1;
  bool visible = false;
  int framesFixed = 0;
  int moves = 0;
  int paintsEnded = 0;
  std::vector<TRect> invalidated;
  std::vector<TColor> grounds;
  RecordingSurface paint;
  RecordingSurface outside;
};

// Keeps the last state the control sent to its carrier. It never reports having the focus, and
// SetFocus does nothing.
class FakeButton final : public ButtonPeer {
 public:
  void SetParent(FormWindow*) override {}
  TRect Bounds() const override { return bounds; }
  void SetBounds(const TRect& b) override { bounds = b; }
  bool Showing() const override { return visible; }
  void SetVisible(bool v) override { visible = v; }
  void SetEnabled(bool e) override { enabled = e; }
  void SetFocusable(bool f) override { focusable = f; }
  bool Focused() const override { return false; }
  void SetFocus() override {}
  void SetHint(const String&, const String&) override {}
  void SetFont(const TFont&) override {}
  void SetCaption(const String& c) override { caption = c; }

  TRect bounds;
  bool visible = false;
  bool enabled = true;
  bool focusable = false;
  String caption;
};

// Gives each window or button to its caller and keeps a plain pointer to the latest one for the
// tests. That pointer owns nothing and must not be used after the form or control has let its peer
// go.
class FakeToolkit final : public Toolkit {
 public:
  std::unique_ptr<FormWindow> CreateFormWindow(TForm&) override {
    auto made = std::make_unique<FakeWindow>();
    window = made.get();
    return made;
  }
  // The click handler is dropped, so a button made here can't be clicked from a test.
  std::unique_ptr<ButtonPeer> CreateButton(std::function<void()>) override {
    auto made = std::make_unique<FakeButton>();
    button = made.get();
    return made;
  }
  // None of the tests below creates a panel, so there is no carrier for one.
  std::unique_ptr<PanelPeer> CreatePanel(const TPanel&) override { return nullptr; }
  void SetApplicationName(const String&) override {}
  void SetHintsEnabled(bool) override {}
  void SetHintColor(TColor) override {}
  void SetHintPause(int) override {}
  std::optional<String> Resource(const String&) const override { return std::nullopt; }

  FakeWindow* window = nullptr;
  FakeButton* button = nullptr;
};

// Installs the toolkit while it lives.
struct Installed final {
  explicit Installed(Toolkit& toolkit) { Toolkit::Install(&toolkit); }
  // Takes the toolkit out again before it is destroyed, so the global pointer isn't left on a dead
  // object.
  ~Installed() { Toolkit::Install(nullptr); }
};

class FakeToolkitTest : public testing::Test {
 protected:
  // The order of these members matters. The toolkit must exist and be installed before the
  // application and the form ask for peers, and the window can be bound once the form has made it.
  // Destruction runs backwards, so the application goes while the loop and the toolkit are still
  // there.
  FakeToolkit toolkit;
  const Installed installed{toolkit};
  VirtualLoop loop;
  std::unique_ptr<TApplication> application = std::make_unique<TApplication>();
  TForm* form = new TForm(application.get());
  FakeWindow& window = *toolkit.window;
};

TEST_F(FakeToolkitTest, TheFirstShowCentresTheFormAndFixesASingleFrameOnce) {
  form->ClientWidth = 100;
  form->ClientHeight = 80;
  form->BorderStyle = bsSingle;
  form->Position = poScreenCenter;
  Application = application.get();
  application->Title = "The application";
  form->Show();
  EXPECT_TRUE(window.visible);
  EXPECT_EQ(window.iconName, "The application");
  EXPECT_EQ(window.framesFixed, 1);
  // Centring uses the outer size, so the expected place comes from Width and Height and not from
  // the client size of 100 x 80.
  EXPECT_EQ(window.place, (TPoint{(1000 - form->Width) / 2, (800 - form->Height) / 2}));
  // The second Show must neither centre again, which would undo a move made by the user, nor fix
  // the frame again.
  const int moves = window.moves;
  form->Show();
  EXPECT_EQ(window.framesFixed, 1);
  EXPECT_EQ(window.moves, moves);
}

TEST_F(FakeToolkitTest, APaintDrawsOnTheSurfaceTheWindowHandsOutOnTheFormsColour) {
  form->ClientWidth = 50;
  form->Color = clBlue;
  form->OnPaint = [this](TObject*) {
    form->Canvas->MoveTo(1, 2);
    form->Canvas->LineTo(30, 40);
  };
  // The paint comes from work waiting on the virtual loop, not from a call made here. Exactly one
  // must have ended, although two properties were set.
  loop.ServeDue();
  ASSERT_EQ(window.paintsEnded, 1);
  EXPECT_EQ(window.grounds, std::vector<TColor>{clBlue});
  ASSERT_EQ(window.paint.Lines().size(), 1u);
  EXPECT_EQ(window.paint.Lines()[0].to, (TPoint{30, 40}));
  EXPECT_TRUE(window.outside.figures.empty());

  // With the paint over, the same canvas draws on the window's own surface, so this line must turn
  // up in outside.
  form->Canvas->LineTo(5, 5);
  EXPECT_EQ(window.outside.Lines().size(), 1u);
}

TEST_F(FakeToolkitTest, AControlsPropertiesReachItsCarrier) {
  auto* button = new TButton(form);
  button->SetParent(form);
  // The toolkit's pointer is null until the control has asked for its carrier, so the reference is
  // bound after the button is made and has its parent.
  FakeButton& carrier = *toolkit.button;
  button->Caption = "?";
  button->Left = 10;
  button->Width = 20;
  button->Height = 20;
  EXPECT_EQ(carrier.caption, "?");
  // The rectangle holds edges, not sizes: left 10 plus width 20 gives right 30. Top was not set
  // and stays 0.
  EXPECT_EQ(carrier.bounds, (TRect{10, 0, 30, 20}));
  EXPECT_TRUE(carrier.focusable);

  button->Enabled = false;
  EXPECT_FALSE(carrier.enabled);
  // A disabled control must also leave the focus order, so one property change has to reach two
  // settings of the carrier.
  EXPECT_FALSE(carrier.focusable);

  // Forgets the areas invalidated by the earlier changes, so what remains is from hiding alone:
  // the form must redraw the place the button covered.
  window.invalidated.clear();
  button->Visible = false;
  EXPECT_FALSE(carrier.visible);
  EXPECT_EQ(window.invalidated, std::vector<TRect>{button->BoundsRect()});
}

}  // namespace
