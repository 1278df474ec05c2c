#pragma once

#include <memory>

#include "Classes.h"
#include "ControlPeers.h"
#include "Graphics.h"
#include "Property.h"

class TForm;

// A control on a form, carried by a widget of its own (its peer). A control that is disabled or
// hidden takes no mouse input: clicks go to the form beneath.
class TControl : public TComponent {
 public:
  ~TControl() override;

  Property<int> Left;
  Property<int> Top;
  Property<int> Width;
  Property<int> Height;
  Property<bool> Enabled;
  Property<bool> Visible;
  Property<String> Caption;
  Property<String> Hint;
  Property<bool> ShowHint;
  Property<bool> ParentShowHint;
  Property<bool> ParentFont;
  Property<bool> TabStop;
  Property<int> TabOrder;
  TFont* const Font = &font_;
  TNotifyEvent OnClick;

  TForm* Parent() const { return parent_; }
  void SetParent(TForm* parent);
  TRect BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
  bool Focused() const;
  void SetFocus();

  // The platform's side: the carrier, and updates when the form's settings change.
  velmora::platform::ControlPeer& Peer() const { return *peer_; }
  void Loaded() override;
  void ParentChanged();

 protected:
  TControl(TComponent* AOwner, std::unique_ptr<velmora::platform::ControlPeer> peer, bool tabStop);
  virtual void CaptionChanged() = 0;
  const String& CaptionText() const { return caption_; }
  void Click();

 private:
  void ApplyGeometry();
  bool ShowHintInEffect() const;
  void ApplyHint();
  void ApplyFont();
  void ApplyFocusPolicy();

  std::unique_ptr<velmora::platform::ControlPeer> peer_;
  TForm* parent_ = nullptr;
  TFont font_;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool enabled_ = true;
  bool visible_ = true;
  String caption_;
  String hint_;
  bool showHint_ = false;
  bool parentShowHint_ = true;
  bool parentFont_ = true;
  bool tabStop_ = false;
  int tabOrder_ = -1;
};
