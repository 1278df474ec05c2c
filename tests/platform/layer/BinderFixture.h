/*
 * Lets a test bind a form description to a small set of published members and see the outcome.
 * Bind parses the text and hands the binder the form and the probe's table; the test then reads
 * the probe's fields and its list of calls.
 */
#pragma once

#include <string>
#include <vector>

#include "ExtCtrls.h"
#include "FormFixture.h"
#include "FormReader.h"
#include "StdCtrls.h"

using velmora::platform::BindFormDescription;
using velmora::platform::ParseFormDescription;

// What a small form class publishes: three component fields and a few handlers that note
// their calls.
struct PublishedProbe {
  TButton* Button1 = nullptr;
  TPanel* Panel1 = nullptr;
  TTimer* Timer1 = nullptr;
  std::vector<std::string> calls;

  void FormClick(TObject*) { calls.push_back("FormClick"); }
  void Button1Click(TObject*) { calls.push_back("Button1Click"); }
  void Timer1Timer(TObject*) { calls.push_back("Timer1Timer"); }

  // The entries refer to this very object, so the probe must stay in place while bound handlers
  // can still run.
  PublishedTable Table() {
    return {{PublishedField("Button1", *this, &PublishedProbe::Button1),
             PublishedField("Panel1", *this, &PublishedProbe::Panel1),
             PublishedField("Timer1", *this, &PublishedProbe::Timer1)},
            {PublishedMethod("FormClick", *this, &PublishedProbe::FormClick),
             PublishedMethod("Button1Click", *this, &PublishedProbe::Button1Click),
             PublishedMethod("Timer1Timer", *this, &PublishedProbe::Timer1Timer)}};
  }
};

class BinderFixture : public FormFixture {
 protected:
  void Bind(const char* text) {
    BindFormDescription(*form, ParseFormDescription(text, "TFORMPROBE"), "TFORMPROBE", "TFormProbe",
                        probe.Table());
  }

  PublishedProbe probe;
};
