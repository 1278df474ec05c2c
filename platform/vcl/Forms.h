#pragma once

#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "Classes.h"
#include "Controls.h"
#include "Graphics.h"
#include "Property.h"
#include "Published.h"
#include "WinTypes.h"

class FormHost;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
enum TPosition { poDesigned, poScreenCenter };

// The frame a form is laid out for: outer size = client size + this.
constexpr int kFrameBorderWidth = 3;
constexpr int kFrameCaptionHeight = 19;

// A top-level window. It keeps its client area's pixels itself: a paint first fills the
// invalid region with the form's colour, then runs OnPaint clipped to that region less the
// visible controls; drawing outside a paint goes straight onto what the screen shows.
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

  // The window's handle, made when the form is.
  HWND Handle() { return this; }
  void Invalidate();
  void Repaint();
  void Close();
  void Show();
  bool Visible() const;
  TControl* ActiveControl() const;

  // The platform's side.
  FormHost& Host() const { return *host_; }
  const std::vector<TControl*>& Controls() const { return controls_; }
  void InsertControl(TControl& control);
  void RemoveControl(TControl& control);
  void InvalidateRect(const TRect& rect);
  void ServePaint();
  void HostResized(int clientWidth, int clientHeight);
  void HostClicked() { DispatchEvent(OnClick, this); }
  void Loaded() override;
  bool ShowHintInEffect() const { return showHint_; }

 private:
  void SetClientSize(int width, int height);

  std::unique_ptr<FormHost> host_;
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
  TColor hintColor_;
  int hintPause_ = 500;
  bool terminated_ = false;
};

extern TApplication* Application;

template <class T>
void TApplication::CreateForm(T*& Reference) {
  // Fields of the new form read as zero until the form sets them.
  void* memory = ::operator new(sizeof(T));
  std::memset(memory, 0, sizeof(T));
  Reference = static_cast<T*>(memory);
  T* form = new (memory) T(this);
  FinishCreation(*form, T::ClassName, form->Published());
}

// The platform's start-up: the application object with hints on, the locale settings, the
// display. Ends the process with a message where there is no display. On Wayland its end,
// once the application object is gone, ends the process too, with status 0.
class PlatformStartup final {
 public:
  PlatformStartup(int& argc, char** argv);
  ~PlatformStartup();
  PlatformStartup(const PlatformStartup&) = delete;
  PlatformStartup& operator=(const PlatformStartup&) = delete;

 private:
  struct State;
  std::unique_ptr<State> state_;
};
