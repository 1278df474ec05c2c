/*
 * Connects the controls' properties to the carrier widgets that show them. A property write runs a
 * hook that passes the stored field to the carrier, and SetParent passes on those that depend on
 * the form. Hint display and font can follow the form, so they are worked out again when the
 * parent changes and after loading.
 */
#include "Controls.h"

#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "Toolkit.h"

using velmora::platform::ControlPeer;
using velmora::platform::DispatchEvent;
using velmora::platform::FieldProperty;
using velmora::platform::Toolkit;

TControl::TControl(TComponent* AOwner, std::unique_ptr<ControlPeer> peer, bool tabStop)
    : TComponent(AOwner),
      Left(FieldProperty(left_, [this] { ApplyGeometry(); })),
      Top(FieldProperty(top_, [this] { ApplyGeometry(); })),
      Width(FieldProperty(width_, [this] { ApplyGeometry(); })),
      Height(FieldProperty(height_, [this] { ApplyGeometry(); })),
      Enabled(FieldProperty(enabled_,
                            [this] {
                              peer_->SetEnabled(enabled_);
                              // Focusability depends on enabled_ as well as tabStop_, so both
                              // properties apply it.
                              ApplyFocusPolicy();
                            })),
      Visible(FieldProperty(visible_,
                            [this] {
                              // Without a parent the carrier stays as it is; SetParent passes the
                              // flag on later.
                              if (!parent_) return;
                              peer_->SetVisible(visible_);
                              // What the control covered is the form's to paint again.
                              if (!visible_) parent_->InvalidateRect(BoundsRect());
                            })),
      Caption(FieldProperty(caption_, [this] { CaptionChanged(); })),
      Hint(FieldProperty(hint_, [this] { ApplyHint(); })),
      // While it follows the form, a control's ShowHint reads the form's; only a different
      // value makes it stop following.
      ShowHint([this] { return ShowHintInEffect(); },
               [this](bool v) {
                 if (v == ShowHintInEffect()) return;
                 showHint_ = v;
                 parentShowHint_ = false;
                 ApplyHint();
               }),
      ParentShowHint([this] { return parentShowHint_; },
                     [this](bool v) {
                       if (v == parentShowHint_) return;
                       // Must come before the flag changes, since ShowHintInEffect reads it. A
                       // control that stops following a form with hints on thus keeps showing its
                       // hint.
                       showHint_ = ShowHintInEffect();
                       parentShowHint_ = v;
                       ApplyHint();
                     }),
      ParentFont(FieldProperty(parentFont_, [this] { ApplyFont(); })),
      TabStop(FieldProperty(tabStop_, [this] { ApplyFocusPolicy(); })),
      TabOrder(FieldProperty(tabOrder_, [] {})),
      peer_(std::move(peer)),
      tabStop_(tabStop) {
  // Passes on the starting value before any property is written: true for a button, false for a
  // panel.
  ApplyFocusPolicy();
}

TControl::~TControl() {
  // The form is told while the carrier and the fields still exist, as members are destroyed after
  // this body.
  if (parent_) parent_->RemoveControl(*this);
}

void TControl::SetParent(TForm* parent) {
  if (parent == parent_) return;
  if (parent_) parent_->RemoveControl(*this);
  parent_ = parent;
  peer_->SetParent(parent_ ? &parent_->Window() : nullptr);
  // A control taken off its form keeps its fields, which are applied when it next gets a parent.
  if (!parent_) return;
  parent_->InsertControl(*this);
  ApplyGeometry();
  ParentChanged();
  // Comes last, so that bounds, hint and font are set by the time the control is made visible.
  peer_->SetVisible(visible_);
}

void TControl::ParentChanged() {
  ApplyHint();
  ApplyFont();
}

void TControl::Loaded() { ParentChanged(); }

bool TControl::Focused() const { return peer_->Focused(); }

void TControl::SetFocus() { peer_->SetFocus(); }

void TControl::Click() { DispatchEvent(OnClick, this); }

void TControl::ApplyGeometry() {
  // Read before SetBounds, which overwrites it. Moving a 50-wide control from Left 10 to 30
  // uncovers part of the old area, so the form repaints that area.
  const TRect old = peer_->Bounds();
  peer_->SetBounds(BoundsRect());
  if (parent_ && visible_ && old != peer_->Bounds() && peer_->Showing())
    parent_->InvalidateRect(old);
}

bool TControl::ShowHintInEffect() const {
  // A control that follows the form but has no parent shows no hint.
  return parentShowHint_ ? parent_ && parent_->ShowHintInEffect() : showHint_;
}

// The description gets the hint text even while showing it is off.
void TControl::ApplyHint() { peer_->SetHint(ShowHintInEffect() ? hint_ : String(), hint_); }

// Without a parent there is no form font to follow, so the control's own is used.
void TControl::ApplyFont() { peer_->SetFont(parentFont_ && parent_ ? *parent_->Font : font_); }

void TControl::ApplyFocusPolicy() { peer_->SetFocusable(tabStop_ && enabled_); }

// The callback captures this before the base is constructed, so it must be kept for later clicks
// and not called during creation.
TButton::TButton(TComponent* AOwner)
    : TControl(AOwner, Toolkit::Current().CreateButton([this] { Click(); }), true) {}

void TButton::CaptionChanged() { Peer().SetCaption(CaptionText()); }

// CreatePanel receives the panel before its base and fields are initialised, so it may keep the
// reference but must not read properties yet.
TPanel::TPanel(TComponent* AOwner)
    : TControl(AOwner, Toolkit::Current().CreatePanel(*this), false),
      BevelOuter(FieldProperty(bevelOuter_, [this] { BevelsChanged(); })),
      BevelInner(FieldProperty(bevelInner_, [this] { BevelsChanged(); })),
      BevelWidth(FieldProperty(bevelWidth_, [this] { BevelsChanged(); })) {}

void TPanel::CaptionChanged() { Peer().SetCaption(CaptionText()); }

// The unchecked cast relies on the constructor having taken the carrier from CreatePanel.
void TPanel::BevelsChanged() { static_cast<velmora::platform::PanelPeer&>(Peer()).BevelsChanged(); }
