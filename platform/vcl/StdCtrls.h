#pragma once

#include "Controls.h"

// A push button: Enter and the space bar click it while it has the focus.
class TButton final : public TControl {
 public:
  explicit TButton(TComponent* AOwner);

 private:
  void CaptionChanged() override;
};
