#pragma once

#include "ExtCtrls.h"
#include "Forms.h"
#include "Real48.h"
#include "StdCtrls.h"

// The clock's one window: a dial with its hands, a closing border, the "?" button and the
// date panel.
class TForm1 : public TForm {
 public:  // published
  TButton* Button1 = nullptr;
  TTimer* Timer1 = nullptr;
  TTimer* Timer2 = nullptr;
  TTimer* Timer3 = nullptr;
  TPanel* Panel1 = nullptr;
  void FormPaint(TObject* Sender);
  void FormResize(TObject* Sender);
  void FormCreate(TObject* Sender);
  void Timer1Timer(TObject* Sender);
  void Timer2Timer(TObject* Sender);
  void Timer3Timer(TObject* Sender);
  void Button1Click(TObject* Sender);
  void FormClick(TObject* Sender);

 private:
  // The clock window state.
  Word Hour = 0;
  Word Min = 0;
  Word Sec = 0;
  Word OldMin = 0;
  Word OldSec = 0;
  int CenterX = 0;
  int CenterY = 0;
  int Radius = 0;
  int FrameLeft = 0;
  int FrameTop = 0;
  int FrameRight = 0;
  int FrameBottom = 0;
  void DrawHand(int cx, int cy, int length, int tail, Real48 angle);
  void UpdateSecondHand();
  // The extended-precision constants the dial's angles are computed with.
  static constexpr long double kTwoPi = 6.283185307179586477L;
  static constexpr long double kOneTwelfth = 0.083333333333333333336L;
  static constexpr long double kOneSixtieth = 0.016666666666666666667L;
  static constexpr long double kThreeHalvesPi = 4.712388980384689858L;

 public:
  explicit TForm1(TComponent* Owner);
  static constexpr const char* ClassName = "TForm1";
  PublishedTable Published();
};

extern TForm1* Form1;
