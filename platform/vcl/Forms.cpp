/*
 * Carries forms and the application object on the toolkit's windows. Property writes go straight
 * to the window, or store a field and then act on the change. Invalidated areas collect in the
 * window while one posted request waits in the message loop; ServePaint then runs OnPaint between
 * BeginPaint and EndPaint. A form is constructed, reads its description, gets Loaded and then
 * OnCreate, and Run shows the main form. A toolkit must be installed before either object is
 * constructed, since both constructors use Toolkit::Current().
 */
#include "Forms.h"

#include "FormReader.h"
#include "MessageLoop.h"
#include "Toolkit.h"

using velmora::platform::DispatchEvent;
using velmora::platform::DrawingSurface;
using velmora::platform::FieldProperty;
using velmora::platform::kFrameBorderWidth;
using velmora::platform::kFrameCaptionHeight;
using velmora::platform::MessageBoxRequest;
using velmora::platform::MessageLoop;
using velmora::platform::ReadFormDescription;
using velmora::platform::Toolkit;

TApplication* Application = nullptr;

// An exception derived from std::exception ends here, so the caller's remaining steps still run:
// ServePaint reaches EndPaint even when OnPaint throws.
void velmora::platform::DispatchEvent(const TNotifyEvent& handler, TObject* sender) {
  if (!handler) return;
  try {
    handler(sender);
  } catch (const std::exception& error) {
    if (Application) Application->ShowException(error);
  }
}

namespace {

// With a border of 3 and a caption of 19 these are 6 and 25: a client area of 300 by 200 has an
// outer size of 306 by 225.
constexpr int kFrameWidth = 2 * kFrameBorderWidth;
constexpr int kFrameHeight = 2 * kFrameBorderWidth + kFrameCaptionHeight;

}  // namespace

// The property lambdas use window_, which is constructed after them, so no property may be read or
// written before that. BorderStyle and Position only store their value; Show applies them.
// CreateFormWindow receives the form before controls_ and the plain fields are constructed, so it
// cannot read those yet.
TForm::TForm(TComponent* AOwner)
    : TComponent(AOwner),
      Caption(FieldProperty(caption_, [this] { window_->SetTitle(caption_); })),
      BorderStyle(FieldProperty(borderStyle_, [] {})),
      Color(FieldProperty(color_, [this] { Invalidate(); })),
      Position(FieldProperty(position_, [] {})),
      Left([this] { return window_->Place().x; },
           [this](int v) {
             window_->Move({v, window_->Place().y});
           }),
      Top([this] { return window_->Place().y; },
          [this](int v) {
            window_->Move({window_->Place().x, v});
          }),
      Width([this] { return window_->ClientWidth() + kFrameWidth; },
            [this](int v) { SetClientSize(v - kFrameWidth, ClientHeight); }),
      Height([this] { return window_->ClientHeight() + kFrameHeight; },
             [this](int v) { SetClientSize(ClientWidth, v - kFrameHeight); }),
      ClientWidth([this] { return window_->ClientWidth(); },
                  [this](int v) { SetClientSize(v, ClientHeight); }),
      ClientHeight([this] { return window_->ClientHeight(); },
                   [this](int v) { SetClientSize(ClientWidth, v); }),
      Hint(FieldProperty(hint_, [this] { window_->SetHint(showHint_ ? hint_ : String()); })),
      ShowHint(FieldProperty(showHint_,
                             [this] {
                               // hint_ keeps its text while hints are off, so switching ShowHint
                               // back on restores it.
                               window_->SetHint(showHint_ ? hint_ : String());
                               for (TControl* control : controls_) control->ParentChanged();
                             })),
      window_(Toolkit::Current().CreateFormWindow(*this)),
      canvas_([this]() -> DrawingSurface& { return window_->WindowSurface(); }) {}

TForm::~TForm() {
  // Withdraws a posted paint, which would otherwise be served on a destroyed form.
  if (MessageLoop* loop = MessageLoop::Installed()) loop->CancelPaint(*this);
  // The controls' carriers live inside the window: free them while it still exists.
  while (ComponentCount() > 0) delete Components(ComponentCount() - 1);
}

void TForm::InsertControl(TControl& control) { controls_.push_back(&control); }

void TForm::RemoveControl(TControl& control) { std::erase(controls_, &control); }

// The early return keeps an unchanged size from repainting or raising OnResize. Sizes set while
// the description is read raise no OnResize either, as FinishCreation has the form marked as
// loading.
void TForm::SetClientSize(int width, int height) {
  if (width == ClientWidth && height == ClientHeight) return;
  window_->ResizeClient(width, height, color_, borderStyle_ == bsSingle);
  Invalidate();
  if (!Loading()) DispatchEvent(OnResize, this);
}

// A size with a zero or negative side is dropped, so the form keeps its last real size.
void TForm::HostResized(int clientWidth, int clientHeight) {
  if (clientWidth > 0 && clientHeight > 0) SetClientSize(clientWidth, clientHeight);
}

void TForm::Invalidate() { InvalidateRect({0, 0, ClientWidth, ClientHeight}); }

void TForm::InvalidateRect(const TRect& r) {
  window_->Invalidate(r);
  // Invalidations made before the paint share one request: paintPosted_ stays set until ServePaint
  // clears it.
  if (paintPosted_ || !window_->UpdatePending()) return;
  // Marked only once the loop has taken it: after a request that failed, the next
  // invalidation asks again.
  MessageLoop::Current().PostPaint(*this);
  paintPosted_ = true;
}

void TForm::ServePaint() {
  if (paintPosted_) {
    // Cleared before painting, so that an invalidation made inside OnPaint can post a new request.
    // Cancelling matters when Repaint calls directly, with the request still waiting in the loop.
    paintPosted_ = false;
    MessageLoop::Current().CancelPaint(*this);
  }
  if (!window_->UpdatePending()) return;
  canvas_.SetSurface(&window_->BeginPaint(color_));
  DispatchEvent(OnPaint, this);
  // Taken back before EndPaint, so that later drawing goes to the window's own surface instead of
  // a finished paint's.
  canvas_.SetSurface(nullptr);
  window_->EndPaint(color_);
}

// Paints before returning: the request Invalidate may post is cancelled again by ServePaint.
void TForm::Repaint() {
  Invalidate();
  ServePaint();
}

void TForm::Show() {
  // Done at the first showing only, so a form hidden by Close and shown again is not centred anew.
  if (!shownOnce_) {
    shownOnce_ = true;
    if (borderStyle_ == bsSingle) window_->FixFrame();
    if (position_ == poScreenCenter) window_->CentreOnScreen(Width, Height);
    // The task bar names a window by its icon name: the application's title, as the task-bar
    // button bears it, while the caption stays the window's title.
    window_->SetIconName(Application ? String(Application->Title) : String());
  }
  window_->Show();
  if (TControl* first = ActiveControl()) first->SetFocus();
}

bool TForm::Visible() const { return window_->Visible(); }

// The focused control, or else the one a first Tab would reach; nullptr if none qualifies. On
// equal TabOrder the control inserted earlier wins: orders 2, 0, 0 give the second control.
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

// Hides the form without destroying it; closing the main form also ends the application.
void TForm::Close() {
  window_->Hide();
  if (Application && Application->MainForm() == this) Application->Terminate();
}

void TForm::Loaded() {
  // The window starts on its own ground, which shows under the controls' rounded corners
  // where no paint reaches.
  window_->FillClient(color_);
  // IconFile is a plain field with no setter to act on it, so its value reaches the window here.
  if (!IconFile.empty()) window_->SetIcon(IconFile);
  for (TControl* control : controls_) control->Loaded();
}

TApplication::TApplication()
    : TComponent(nullptr),
      // The desktop names the application, and its windows' class, after the title.
      Title(FieldProperty(title_, [this] { Toolkit::Current().SetApplicationName(title_); })),
      ShowHint(FieldProperty(showHint_, [this] { Toolkit::Current().SetHintsEnabled(showHint_); })),
      HintColor(FieldProperty(hintColor_, [this] { Toolkit::Current().SetHintColor(hintColor_); })),
      HintPause(
          FieldProperty(hintPause_, [this] { Toolkit::Current().SetHintPause(hintPause_); })) {
  // The property callbacks run only when a value changes, so the defaults have to be handed to the
  // toolkit explicitly.
  Toolkit& toolkit = Toolkit::Current();
  toolkit.SetHintsEnabled(showHint_);
  toolkit.SetHintColor(hintColor_);
  toolkit.SetHintPause(hintPause_);
}

TApplication::~TApplication() {
  if (Application == this) Application = nullptr;
}

// A fault in the description is shown, and creation goes on with what was bound up to then. The
// main form is set only after OnCreate, so during the first form's OnCreate MainForm() is still
// nullptr and Close does not terminate the application.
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
  // Terminate may already have run, for instance from OnCreate. The loop must not start then,
  // because a second Terminate returns early and would never call Quit.
  if (!terminated_) MessageLoop::Current().Run();
}

void TApplication::Terminate() {
  if (terminated_) return;
  terminated_ = true;
  MessageLoop::Current().Quit();
}

void TApplication::ShowException(const std::exception& error) {
  MessageBoxRequest request;
  request.owner = mainForm_ ? mainForm_->Handle() : nullptr;
  request.caption = title_;
  request.text = error.what();
  request.type = 0x10;  // an OK button and the stop sign
  MessageLoop::Current().ShowMessageBox(request);
}
