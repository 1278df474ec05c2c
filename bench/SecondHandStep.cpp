#include "SecondHandStep.h"

#include "shell/UVelmora.h"

namespace {

// The update and the seconds are private to TForm1. Access is not checked in an explicit
// instantiation, so one instantiation per member hands the member out through a friend.
template <typename Tag, typename Tag::Type member>
struct MemberExposer final {
  friend typename Tag::Type Exposed(Tag) { return member; }
};

struct SecField final {
  using Type = Word TForm1::*;
};
struct OldSecField final {
  using Type = Word TForm1::*;
};
struct UpdateSecondHandMethod final {
  using Type = void (TForm1::*)();
};
Word TForm1::*Exposed(SecField);
Word TForm1::*Exposed(OldSecField);
void (TForm1::*Exposed(UpdateSecondHandMethod))();

template struct MemberExposer<SecField, &TForm1::Sec>;
template struct MemberExposer<OldSecField, &TForm1::OldSec>;
template struct MemberExposer<UpdateSecondHandMethod, &TForm1::UpdateSecondHand>;

}  // namespace

void StepSecondHand(TForm1& form) {
  Word& sec = form.*Exposed(SecField{});
  form.*Exposed(OldSecField{}) = sec;
  sec = (sec + 1) % 60;
  (form.*Exposed(UpdateSecondHandMethod{}))();
}
