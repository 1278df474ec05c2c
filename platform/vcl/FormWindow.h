#pragma once

#include "Graphics.h"

namespace velmora::platform {

// What a form needs of its window on the desktop; the toolkit backend provides it. The
// window keeps the client area's pixels itself: a paint is recorded on the surface
// BeginPaint hands out, over the update region on the form's colour, and EndPaint brings
// the pixels and the screen up to date with it.
class FormWindow {
 public:
  virtual ~FormWindow() = default;

  virtual void SetTitle(const String& title) = 0;
  // Empty: no hint.
  virtual void SetHint(const String& hint) = 0;
  // A picture among the compiled-in resources.
  virtual void SetIcon(const String& resource) = 0;
  // What a task bar names the window by, beside its title.
  virtual void SetIconName(const String& name) = 0;
  // Asks the window manager for a frame that cannot be dragged to another size.
  virtual void FixFrame() = 0;

  // The outer frame's top-left corner on the screen.
  virtual TPoint Place() const = 0;
  virtual void Move(TPoint place) = 0;
  // Places the outer frame at the centre of the screen, for a frame of the given outer size;
  // where the window manager tells what frame it drew, the real frame is centred once it
  // has drawn it.
  virtual void CentreOnScreen(int outerWidth, int outerHeight) = 0;
  virtual int ClientWidth() const = 0;
  virtual int ClientHeight() const = 0;
  // New pixels take the ground colour; those kept keep theirs. A window whose frame is fixed
  // keeps the new size where the desktop would otherwise resize it.
  virtual void ResizeClient(int width, int height, TColor ground, bool fixedFrame) = 0;
  virtual void FillClient(TColor ground) = 0;

  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool Visible() const = 0;

  virtual void Invalidate(const TRect& rect) = 0;
  virtual bool UpdatePending() const = 0;
  // Takes the update region, less the visible controls, for a paint: the canvas draws on
  // the surface returned until EndPaint.
  virtual DrawingSurface& BeginPaint(TColor ground) = 0;
  virtual void EndPaint(TColor ground) = 0;
  // Drawing outside a paint: straight onto what the screen shows, less the visible controls.
  virtual DrawingSurface& WindowSurface() = 0;
};

}  // namespace velmora::platform
