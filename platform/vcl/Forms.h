#pragma once

#include <memory>
#include <vector>

#include "Classes.h"
#include "Controls.h"
#include "FormWindow.h"
#include "Graphics.h"
#include "Property.h"
#include "Published.h"

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
enum TPosition { poDesigned, poScreenCenter };

namespace velmora::platform {

// The frame a form is laid out for: outer size = client size + this.
constexpr int kFrameBorderWidth = 3;
constexpr int kFrameCaptionHeight = 19;

}  // namespace velmora::platform

// A top-level window, carried by the toolkit's FormWindow, which keeps the client area's
// pixels: a paint first fills the invalid region with the form's colour, then runs OnPaint
// clipped to that region less the visible controls; drawing outside a paint goes straight
// onto what the screen shows.
class TForm : public TComponent {
 public:
  explicit TForm(TComponent* AOwner);
  ~TForm() override;

  Property<String> Caption;
  Property<TFormBorderStyle> BorderStyle;
  Property<TColor> Color;
  Property<TPosition> Position;
  Property<int> Left;
  Property<int> Top;
  Property<int> Width;
  Property<int> Height;
  Property<int> ClientWidth;
  Property<int> ClientHeight;
  Property<String> Hint;
  Property<bool> ShowHint;
  TFont* const Font = &font_;
  TCanvas* const Canvas = &canvas_;
  // The caption's icon: a picture among the compiled-in resources.
  String IconFile;

  TNotifyEvent OnCreate;
  TNotifyEvent OnPaint;
  TNotifyEvent OnResize;
  TNotifyEvent OnClick;

  // The window's handle, made when the form is: what the system calls take as a window.
  void* Handle() { return this; }
  void Invalidate();
  void Repaint();
  void Close();
  void Show();
  bool Visible() const;
  TControl* ActiveControl() const;

  // The platform's side: the window, and what its toolkit tells the form.
  velmora::platform::FormWindow& Window() const { return *window_; }
  const std::vector<TControl*>& Controls() const { return controls_; }
  void InsertControl(TControl& control);
  void RemoveControl(TControl& control);
  void InvalidateRect(const TRect& rect);
  void ServePaint();
  void HostResized(int clientWidth, int clientHeight);
  void HostClicked() { velmora::platform::DispatchEvent(OnClick, this); }
  void Loaded() override;
  bool ShowHintInEffect() const { return showHint_; }

 private:
  void SetClientSize(int width, int height);

  std::unique_ptr<velmora::platform::FormWindow> window_;
  std::vector<TControl*> controls_;
  TFont font_;
  TCanvas canvas_;
  String caption_;
  String hint_;
  TFormBorderStyle borderStyle_ = bsSizeable;
  TColor color_ = clBtnFace;
  TPosition position_ = poDesigned;
  bool showHint_ = false;
  bool paintPosted_ = false;
  bool shownOnce_ = false;
};

class TApplication final : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  Property<String> Title;
  Property<bool> ShowHint;
  Property<TColor> HintColor;
  Property<int> HintPause;

  TForm* MainForm() const { return mainForm_; }

  void Initialize() {}
  // The reference is set before the form's construction begins; then the form reads its
  // description, runs OnCreate and, the first form made, becomes the main form.
  template <class T>
  void CreateForm(T*& Reference);
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }

  // The error box: a modal message box titled with the application's title.
  void ShowException(const std::exception& error);

 private:
  void FinishCreation(TForm& form, const String& className, const PublishedTable& table);

  TForm* mainForm_ = nullptr;
  String title_;
  bool showHint_ = true;
  // The classic pale yellow of a hint.
  TColor hintColor_ = RGB(255, 255, 225);
  int hintPause_ = 500;
  bool terminated_ = false;
};

extern TApplication* Application;

template <class T>
void TApplication::CreateForm(T*& Reference) {
  // The class's own constructor runs none of its code: its creation, as the class sees it,
  // is reading the description and OnCreate, and the reference designates it before both.
  T* form = new T(this);
  Reference = form;
  FinishCreation(*form, T::ClassName, form->Published());
}
