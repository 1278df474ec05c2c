/*
 * Keeps just enough state in memory for forms and controls to run without a desktop. The toolkit
 * makes windows and carriers that remember size, place, visibility and focus, while titles, fonts,
 * hints and figures are dropped. A window reduces its update region to one flag, which Invalidate
 * sets and BeginPaint clears. Carriers refer back to the window they were put on to tell whether
 * they show.
 */
#include "RecordingToolkit.h"

#include <algorithm>
#include <utility>

#include "ControlPeers.h"
#include "FormWindow.h"

namespace velmora::platform {

namespace {

// A carrier that holds what it is given. Showing: set visible on a window that is shown.
template <typename Peer>
class HeldControl : public Peer {
 public:
  void SetParent(FormWindow* window) override { window_ = window; }
  TRect Bounds() const override { return bounds_; }
  void SetBounds(const TRect& bounds) override { bounds_ = bounds; }
  // Worked out on each call, so hiding the window hides its carriers without telling them. The
  // window is not owned: it must outlive the carrier or be taken off with SetParent(nullptr)
  // before this is asked.
  bool Showing() const override { return visible_ && window_ && window_->Visible(); }
  void SetVisible(bool visible) override { visible_ = visible; }
  void SetEnabled(bool enabled) override {
    enabled_ = enabled;
    // Enabling the carrier again does not bring the focus back; SetFocus has to be called anew.
    if (!enabled) focused_ = false;
  }
  void SetFocusable(bool focusable) override {
    focusable_ = focusable;
    if (!focusable) focused_ = false;
  }
  bool Focused() const override { return focused_; }
  // On a disabled or unfocusable carrier this leaves the focus off rather than failing.
  void SetFocus() override { focused_ = enabled_ && focusable_; }
  void SetHint(const String&, const String&) override {}
  void SetFont(const TFont&) override {}
  void SetCaption(const String&) override {}

 private:
  FormWindow* window_ = nullptr;
  TRect bounds_;
  bool visible_ = false;
  bool enabled_ = true;
  bool focusable_ = false;
  bool focused_ = false;
};

class HeldButton final : public HeldControl<ButtonPeer> {};

class HeldPanel final : public HeldControl<PanelPeer> {
 public:
  void BevelsChanged() override {}
};

class Discarding final : public DrawingSurface {
 public:
  void Line(TPoint, TPoint, const TPen&) override {}
  void Ellipse(const TRect&, const TPen&, const TBrush&) override {}
};

class RecordedWindow final : public FormWindow {
 public:
  void SetTitle(const String&) override {}
  void SetHint(const String&) override {}
  void SetIcon(const String&) override {}
  void SetIconName(const String&) override {}
  void FixFrame() override {}
  TPoint Place() const override { return place_; }
  void Move(TPoint place) override { place_ = place; }
  void CentreOnScreen(int, int) override {}
  int ClientWidth() const override { return width_; }
  int ClientHeight() const override { return height_; }
  // Resizing alone makes no paint due; that takes a call to Invalidate.
  void ResizeClient(int width, int height, TColor, bool) override {
    width_ = width;
    height_ = height;
  }
  void FillClient(TColor) override {}
  void Show() override { visible_ = true; }
  void Hide() override { visible_ = false; }
  bool Visible() const override { return visible_; }
  void Invalidate(const TRect& rect) override;
  bool UpdatePending() const override { return updatePending_; }
  DrawingSurface& BeginPaint(TColor) override {
    // Cleared before the drawing starts, so an Invalidate made during the paint stays pending for
    // another one.
    updatePending_ = false;
    return drawn_;
  }
  void EndPaint(TColor) override {}
  DrawingSurface& WindowSurface() override { return drawn_; }

 private:
  TPoint place_;
  int width_ = 0;
  int height_ = 0;
  bool visible_ = false;
  bool updatePending_ = false;
  Discarding drawn_;
};

// Only what lies inside the client area makes a paint due.
void RecordedWindow::Invalidate(const TRect& rect) {
  // In a 100 by 50 client area, a rectangle from (90, 40) to (120, 60) is cut to (90, 40)-(100,
  // 50) and counts; one starting at x = 100 is left empty and does not. A new window is 0 by 0, so
  // nothing is pending until it is given a size.
  const int left = std::max(rect.Left, 0);
  const int top = std::max(rect.Top, 0);
  const int right = std::min(rect.Right, width_);
  const int bottom = std::min(rect.Bottom, height_);
  if (left < right && top < bottom) updatePending_ = true;
}

}  // namespace

RecordingToolkit::RecordingToolkit(std::map<String, String> resources)
    : resources_(std::move(resources)) {
  Toolkit::Install(this);
}

// Leaves no toolkit installed, whatever was there before this one.
RecordingToolkit::~RecordingToolkit() { Toolkit::Install(nullptr); }

std::unique_ptr<FormWindow> RecordingToolkit::CreateFormWindow(TForm&) {
  return std::make_unique<RecordedWindow>();
}

// The click handler is not kept, so these buttons never call it.
std::unique_ptr<ButtonPeer> RecordingToolkit::CreateButton(std::function<void()>) {
  return std::make_unique<HeldButton>();
}

std::unique_ptr<PanelPeer> RecordingToolkit::CreatePanel(const TPanel&) {
  return std::make_unique<HeldPanel>();
}

std::optional<String> RecordingToolkit::Resource(const String& name) const {
  const auto found = resources_.find(name);
  // A name not in the map gives nullopt, while one listed with empty text gives that empty text.
  if (found == resources_.end()) return std::nullopt;
  return found->second;
}

}  // namespace velmora::platform
