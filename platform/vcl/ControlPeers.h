#pragma once

#include "Graphics.h"

namespace velmora::platform {

class FormWindow;

// What a control needs of the widget that carries it; the toolkit backend provides one per
// kind of control. A carrier starts hidden and without a parent.
class ControlPeer {
 public:
  virtual ~ControlPeer() = default;

  // nullptr takes the carrier off its window.
  virtual void SetParent(FormWindow* window) = 0;
  virtual TRect Bounds() const = 0;
  virtual void SetBounds(const TRect& bounds) = 0;
  // On screen: set visible, on a window that is shown.
  virtual bool Showing() const = 0;
  virtual void SetVisible(bool visible) = 0;
  // A disabled carrier takes no mouse input and gives up the focus to the window itself.
  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetFocusable(bool focusable) = 0;
  virtual bool Focused() const = 0;
  virtual void SetFocus() = 0;
  // The hint shown (empty: none), and the description read to assistive technology.
  virtual void SetHint(const String& shown, const String& description) = 0;
  virtual void SetFont(const TFont& font) = 0;
  virtual void SetCaption(const String& caption) = 0;
};

// Clicked by the mouse, by Enter and by the space bar while it has the focus.
class ButtonPeer : public ControlPeer {};

// Draws the panel's bevels from the panel's own properties.
class PanelPeer : public ControlPeer {
 public:
  virtual void BevelsChanged() = 0;
};

}  // namespace velmora::platform
