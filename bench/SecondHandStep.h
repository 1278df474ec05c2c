#pragma once

class TForm1;

// What a tick in the same minute does to the dial alone: the form's second moves on by one
// (59 wraps to 0) and its second-hand update runs.
void StepSecondHand(TForm1& form);
