#include "Forms.h"

#include <QCoreApplication>

#include "FixedFrameHints.h"
#include "FormHost.h"
#include "FormReader.h"
#include "HintStyle.h"
#include "IconFile.h"
#include "MessageLoop.h"
#include "PaintRecorder.h"
#include "ScreenCentre.h"
#include "WindowSize.h"

TApplication* Application = nullptr;

void DispatchEvent(const TNotifyEvent& handler, TObject* sender) {
  if (!handler) return;
  try {
    handler(sender);
  } catch (const std::exception& error) {
    if (Application) Application->ShowException(error);
  }
}

namespace {

constexpr int kFrameWidth = 2 * kFrameBorderWidth;
constexpr int kFrameHeight = 2 * kFrameBorderWidth + kFrameCaptionHeight;

}  // namespace

TForm::TForm(TComponent* AOwner)
    : TComponent(AOwner),
      Caption(FieldProperty(caption_,
                            [this] { host_->setWindowTitle(QString::fromStdString(caption_)); })),
      BorderStyle(FieldProperty(borderStyle_, [] {})),
      Color(FieldProperty(color_, [this] { Invalidate(); })),
      Position(FieldProperty(position_, [] {})),
      Left([this] { return host_->x(); }, [this](int v) { host_->move(v, host_->y()); }),
      Top([this] { return host_->y(); }, [this](int v) { host_->move(host_->x(), v); }),
      Width([this] { return host_->Pixels().width() + kFrameWidth; },
            [this](int v) { SetClientSize(v - kFrameWidth, ClientHeight); }),
      Height([this] { return host_->Pixels().height() + kFrameHeight; },
             [this](int v) { SetClientSize(ClientWidth, v - kFrameHeight); }),
      ClientWidth([this] { return host_->Pixels().width(); },
                  [this](int v) { SetClientSize(v, ClientHeight); }),
      ClientHeight([this] { return host_->Pixels().height(); },
                   [this](int v) { SetClientSize(ClientWidth, v); }),
      Hint(FieldProperty(
          hint_,
          [this] { host_->setToolTip(showHint_ ? QString::fromStdString(hint_) : QString()); })),
      ShowHint(FieldProperty(showHint_,
                             [this] {
                               host_->setToolTip(showHint_ ? QString::fromStdString(hint_)
                                                           : QString());
                               for (TControl* control : controls_) control->ParentChanged();
                             })),
      host_(std::make_unique<FormHost>(*this)),
      canvas_([this]() -> DrawingSurface& { return host_->WindowSurface(); }) {}

TForm::~TForm() {
  MessageLoop::Current().CancelPaint(*this);
  // The controls' widgets live inside the host: free them while it still exists.
  while (ComponentCount() > 0) delete Components(ComponentCount() - 1);
}

void TForm::InsertControl(TControl& control) { controls_.push_back(&control); }

void TForm::RemoveControl(TControl& control) { std::erase(controls_, &control); }

void TForm::SetClientSize(int width, int height) {
  if (width == ClientWidth && height == ClientHeight) return;
  host_->ResizePixels(width, height, color_);
  ResizeWindow(*host_, width, height, borderStyle_ == bsSingle);
  Invalidate();
  if (!Loading()) DispatchEvent(OnResize, this);
}

void TForm::HostResized(int clientWidth, int clientHeight) {
  if (clientWidth > 0 && clientHeight > 0) SetClientSize(clientWidth, clientHeight);
}

void TForm::Invalidate() { InvalidateRect({0, 0, ClientWidth, ClientHeight}); }

void TForm::InvalidateRect(const TRect& r) {
  host_->AddToUpdateRegion(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top));
  if (paintPosted_ || !host_->UpdatePending()) return;
  // Marked only once the loop has taken it: after a request that failed, the next
  // invalidation asks again.
  MessageLoop::Current().PostPaint(*this);
  paintPosted_ = true;
}

void TForm::ServePaint() {
  if (paintPosted_) {
    paintPosted_ = false;
    MessageLoop::Current().CancelPaint(*this);
  }
  if (!host_->UpdatePending()) return;
  const QRegion region = host_->BeginPaint(color_);
  PaintRecorder surface;
  canvas_.SetSurface(&surface);
  DispatchEvent(OnPaint, this);
  canvas_.SetSurface(nullptr);
  host_->EndPaint(region, std::move(surface.Figures()), color_);
}

void TForm::Repaint() {
  Invalidate();
  ServePaint();
}

void TForm::Show() {
  if (!shownOnce_) {
    shownOnce_ = true;
    if (borderStyle_ == bsSingle) {
      host_->winId();
      ApplyFixedFrameHints(host_->windowHandle());
    }
    if (position_ == poScreenCenter) CentreOnScreen(*host_, QSize(Width, Height));
    // The task bar names a window by its icon name: the application's title, as the task-bar
    // button bears it, while the caption stays the window's title.
    host_->setWindowIconText(QCoreApplication::applicationName());
  }
  host_->show();
  if (TControl* first = ActiveControl()) first->SetFocus();
}

bool TForm::Visible() const { return host_->isVisible(); }

TControl* TForm::ActiveControl() const {
  for (TControl* control : controls_)
    if (control->Focused()) return control;
  TControl* first = nullptr;
  for (TControl* control : controls_) {
    if (!control->TabStop || !control->Enabled || !control->Visible) continue;
    if (!first || control->TabOrder < first->TabOrder) first = control;
  }
  return first;
}

void TForm::Close() {
  host_->hide();
  if (Application && Application->MainForm() == this) Application->Terminate();
}

void TForm::Loaded() {
  // The window starts on its own ground, which shows under the controls' rounded corners
  // where no paint reaches.
  host_->FillPixels(color_);
  if (!IconFile.empty()) host_->setWindowIcon(IconFromFile(QString::fromStdString(IconFile)));
  for (TControl* control : controls_) control->Loaded();
}

TApplication::TApplication()
    : TComponent(nullptr),
      // The desktop names the application, and its windows' class, after the title.
      Title(FieldProperty(
          title_,
          [this] { QCoreApplication::setApplicationName(QString::fromStdString(title_)); })),
      ShowHint(FieldProperty(showHint_, [this] { ApplyHintsEnabled(showHint_); })),
      HintColor(FieldProperty(hintColor_, [this] { ApplyHintColor(hintColor_); })),
      HintPause(FieldProperty(hintPause_, [this] { ApplyHintPause(hintPause_); })),
      hintColor_(DefaultHintColor()) {
  ApplyHintsEnabled(showHint_);
  ApplyHintColor(hintColor_);
  ApplyHintPause(hintPause_);
}

TApplication::~TApplication() {
  if (Application == this) Application = nullptr;
}

void TApplication::FinishCreation(TForm& form, const String& className,
                                  const PublishedTable& table) {
  form.SetLoading(true);
  try {
    ReadFormDescription(form, className, table);
  } catch (const std::exception& error) {
    ShowException(error);
  }
  form.SetLoading(false);
  form.Loaded();
  DispatchEvent(form.OnCreate, &form);
  if (!mainForm_) mainForm_ = &form;
}

void TApplication::Run() {
  if (mainForm_) mainForm_->Show();
  if (!terminated_) MessageLoop::Current().Run();
}

void TApplication::Terminate() {
  if (terminated_) return;
  terminated_ = true;
  MessageLoop::Current().Quit();
}

void TApplication::ShowException(const std::exception& error) {
  MessageBoxRequest request;
  request.owner = mainForm_;
  request.caption = title_;
  request.text = error.what();
  request.type = 0x10;  // an OK button and the stop sign
  MessageLoop::Current().ShowMessageBox(request);
}
