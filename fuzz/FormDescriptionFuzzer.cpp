// Reads any text as the description of a small form class and binds it. Whatever the text,
// the reader either builds the form or throws a FormDescriptionError that names the
// resource; anything else (a crash, another exception, a leak) is a fault.
#include <QApplication>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "ExtCtrls.h"
#include "FormDescription.h"
#include "FormReader.h"
#include "Forms.h"
#include "QtBackend.h"
#include "StdCtrls.h"
#include "VirtualLoop.h"

using velmora::platform::BindFormDescription;
using velmora::platform::DescribedObject;
using velmora::platform::FormDescriptionError;
using velmora::platform::ParseFormDescription;
using velmora::platform::VirtualLoop;

namespace {

constexpr const char* kResource = ":/forms/TFORM1";

// Publishes the names the clock's own form uses, so that its description binds whole.
class ProbeForm final : public TForm {
 public:
  explicit ProbeForm(TComponent* owner) : TForm(owner) {}

  PublishedTable Published() {
    return {{PublishedField("Button1", *this, &ProbeForm::Button1),
             PublishedField("Panel1", *this, &ProbeForm::Panel1),
             PublishedField("Timer1", *this, &ProbeForm::Timer1),
             PublishedField("Timer2", *this, &ProbeForm::Timer2),
             PublishedField("Timer3", *this, &ProbeForm::Timer3)},
            {PublishedMethod("FormClick", *this, &ProbeForm::Handler),
             PublishedMethod("FormCreate", *this, &ProbeForm::Handler),
             PublishedMethod("FormPaint", *this, &ProbeForm::Handler),
             PublishedMethod("FormResize", *this, &ProbeForm::Handler),
             PublishedMethod("Button1Click", *this, &ProbeForm::Handler),
             PublishedMethod("Timer1Timer", *this, &ProbeForm::Handler),
             PublishedMethod("Timer2Timer", *this, &ProbeForm::Handler),
             PublishedMethod("Timer3Timer", *this, &ProbeForm::Handler)}};
  }

  TButton* Button1 = nullptr;
  TPanel* Panel1 = nullptr;
  TTimer* Timer1 = nullptr;
  TTimer* Timer2 = nullptr;
  TTimer* Timer3 = nullptr;

 private:
  void Handler(TObject*) {}
};

void CheckMessage(const FormDescriptionError& error) {
  const std::string_view what = error.what();
  if (error.resource() != kResource || !what.starts_with(kResource) ||
      what.size() <= std::strlen(kResource) + 3) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt keeps argc by reference and may take out arguments it knows: give it its own.
  static int argc = 1;
  static char name[] = "fuzz_form_description";
  static char* argv[] = {name, nullptr};
  // Lives until the process ends: forms need it, and no input may tear it down.
  [[maybe_unused]] static QApplication* const application = new QApplication(argc, argv);
  [[maybe_unused]] static velmora::platform::QtBackend* const backend =
      new velmora::platform::QtBackend;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  VirtualLoop loop;
  Application = new TApplication;
  try {
    const DescribedObject root = ParseFormDescription(text, kResource);
    auto* form = new ProbeForm(Application);
    BindFormDescription(*form, root, kResource, "TForm1", form->Published());
    loop.ServeDue();
  } catch (const FormDescriptionError& error) {
    CheckMessage(error);
  }
  delete Application;
  Application = nullptr;
  return 0;
}
