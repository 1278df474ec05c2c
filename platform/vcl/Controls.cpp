#include "Controls.h"

#include <QWidget>

#include "ControlWidgets.h"
#include "FormHost.h"
#include "Forms.h"
#include "StdCtrls.h"

namespace {

QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }

}  // namespace

TControl::TControl(TComponent* AOwner, QWidget* widget, bool tabStop)
    : TComponent(AOwner),
      Left(FieldProperty(left_, [this] { ApplyGeometry(); })),
      Top(FieldProperty(top_, [this] { ApplyGeometry(); })),
      Width(FieldProperty(width_, [this] { ApplyGeometry(); })),
      Height(FieldProperty(height_, [this] { ApplyGeometry(); })),
      Enabled(FieldProperty(enabled_,
                            [this] {
                              // Qt would pass the focus on to the next control; it goes to the
                              // form itself, until the window is next activated.
                              if (!enabled_ && widget_->window()->focusWidget() == widget_)
                                widget_->clearFocus();
                              widget_->setEnabled(enabled_);
                              ApplyFocusPolicy();
                            })),
      Visible(FieldProperty(visible_,
                            [this] {
                              if (!parent_) return;
                              widget_->setVisible(visible_);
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
                       showHint_ = ShowHintInEffect();
                       parentShowHint_ = v;
                       ApplyHint();
                     }),
      ParentFont(FieldProperty(parentFont_, [this] { ApplyFont(); })),
      TabStop(FieldProperty(tabStop_, [this] { ApplyFocusPolicy(); })),
      TabOrder(FieldProperty(tabOrder_, [] {})),
      widget_(widget),
      tabStop_(tabStop) {
  widget_->hide();
  ApplyFocusPolicy();
}

TControl::~TControl() {
  if (parent_) parent_->RemoveControl(*this);
  delete widget_;
}

void TControl::SetParent(TForm* parent) {
  if (parent == parent_) return;
  if (parent_) parent_->RemoveControl(*this);
  parent_ = parent;
  widget_->setParent(parent_ ? &parent_->Host() : nullptr);
  if (!parent_) return;
  parent_->InsertControl(*this);
  ApplyGeometry();
  ParentChanged();
  widget_->setVisible(visible_);
}

void TControl::ParentChanged() {
  ApplyHint();
  ApplyFont();
}

void TControl::Loaded() { ParentChanged(); }

bool TControl::Focused() const { return widget_->hasFocus(); }

void TControl::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

void TControl::Click() { DispatchEvent(OnClick, this); }

void TControl::ApplyGeometry() {
  const QRect old = widget_->geometry();
  widget_->setGeometry(ToQRect(BoundsRect()));
  if (parent_ && visible_ && old != widget_->geometry() && widget_->isVisible())
    parent_->InvalidateRect({old.left(), old.top(), old.right() + 1, old.bottom() + 1});
}

bool TControl::ShowHintInEffect() const {
  return parentShowHint_ ? parent_ && parent_->ShowHintInEffect() : showHint_;
}

void TControl::ApplyHint() {
  widget_->setToolTip(ShowHintInEffect() ? QString::fromStdString(hint_) : QString());
  widget_->setAccessibleDescription(QString::fromStdString(hint_));
}

void TControl::ApplyFont() {
  widget_->setFont(ToQFont(parentFont_ && parent_ ? *parent_->Font : font_));
}

void TControl::ApplyFocusPolicy() {
  widget_->setFocusPolicy(tabStop_ && enabled_ ? Qt::StrongFocus : Qt::NoFocus);
}

TButton::TButton(TComponent* AOwner)
    : TControl(AOwner, new ButtonWidget([this] { Click(); }), true) {}

void TButton::CaptionChanged() {
  static_cast<ButtonWidget*>(Widget())->setText(QString::fromStdString(CaptionText()));
}

TPanel::TPanel(TComponent* AOwner)
    : TControl(AOwner, new PanelWidget(*this), false),
      BevelOuter(FieldProperty(bevelOuter_, [this] { Widget()->update(); })),
      BevelInner(FieldProperty(bevelInner_, [this] { Widget()->update(); })),
      BevelWidth(FieldProperty(bevelWidth_, [this] { Widget()->update(); })) {}

void TPanel::CaptionChanged() {
  static_cast<PanelWidget*>(Widget())->SetText(QString::fromStdString(CaptionText()));
}
