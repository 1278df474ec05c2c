/*
 * Ties the form's components and event handlers to their names, sets up the window when it is
 * created and closes it on a click. Published gives the components first, then the handlers.
 */
#include "UVelmora.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {}

PublishedTable TForm1::Published() {
  return {{PublishedField("Button1", *this, &TForm1::Button1),
           PublishedField("Timer1", *this, &TForm1::Timer1),
           PublishedField("Timer2", *this, &TForm1::Timer2),
           PublishedField("Timer3", *this, &TForm1::Timer3),
           PublishedField("Panel1", *this, &TForm1::Panel1)},
          {PublishedMethod("FormPaint", *this, &TForm1::FormPaint),
           PublishedMethod("FormResize", *this, &TForm1::FormResize),
           PublishedMethod("FormCreate", *this, &TForm1::FormCreate),
           PublishedMethod("Timer1Timer", *this, &TForm1::Timer1Timer),
           PublishedMethod("Timer2Timer", *this, &TForm1::Timer2Timer),
           PublishedMethod("Timer3Timer", *this, &TForm1::Timer3Timer),
           PublishedMethod("Button1Click", *this, &TForm1::Button1Click),
           PublishedMethod("FormClick", *this, &TForm1::FormClick)}};
}

// Size is set through the global Form1 but Position through this object, so Form1 must already
// point to this form when the handler runs.
void TForm1::FormCreate(TObject*) {
  Form1->Height = 395;
  Form1->Width = 377;
  Position = poScreenCenter;
  Button1->Top = 175;
  Button1->Left = 175;
  // Timer1 and Timer3 are switched off and on again, ending enabled whatever their earlier state;
  // Timer2 is left as it was.
  Timer1->Enabled = false;
  Timer3->Enabled = false;
  Timer1->Enabled = true;
  Timer3->Enabled = true;
  Application->HintColor = clAqua;
  Application->HintPause = 100;
}

void TForm1::FormClick(TObject*) { Close(); }
