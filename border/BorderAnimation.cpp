/*
 * Moves the border 5 pixels inwards per Timer3 tick until its top reaches Button1, when Timer2 is
 * started to put it back at 10 pixels and toggle Panel1.
 */
#include "shell/UVelmora.h"

void TForm1::FormResize(TObject*) {
  Button1->Enabled = true;
  FrameLeft = 10;
  FrameTop = 10;
  FrameRight = ClientWidth - 10;
  FrameBottom = ClientHeight - 10;
  Invalidate();
}

void TForm1::Timer3Timer(TObject*) {
  FrameLeft += 5;
  FrameTop += 5;
  FrameRight -= 5;
  FrameBottom -= 5;
  if (FrameLeft >= Button1->Left) {
    Button1->Enabled = false;
    FrameLeft = Button1->Left;
  }
  if (FrameTop >= Button1->Top) {
    FrameTop = Button1->Top;
    Timer2->Enabled = true;
  }
  Invalidate();
}

void TForm1::Timer2Timer(TObject* Sender) {
  FormResize(Sender);
  Timer2->Enabled = false;
  Panel1->Visible = !Panel1->Visible;
}
