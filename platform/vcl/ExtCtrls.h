#pragma once

#include "Controls.h"
#include "Property.h"

enum TPanelBevel { bvNone, bvLowered, bvRaised };

// A raised or lowered three-dimensional box with a centred caption; takes no focus.
class TPanel final : public TControl {
 public:
  explicit TPanel(TComponent* AOwner);

  Property<TPanelBevel> BevelOuter;
  Property<TPanelBevel> BevelInner;
  Property<int> BevelWidth;

 private:
  void CaptionChanged() override;
  void BevelsChanged();

  TPanelBevel bevelOuter_ = bvRaised;
  TPanelBevel bevelInner_ = bvNone;
  int bevelWidth_ = 1;
};

// Runs while enabled, with a non-zero interval and a handler; every change of one of the
// three stops it and, where it still may run, starts a new full period.
class TTimer final : public TComponent {
 public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;

  Property<bool> Enabled;
  Property<unsigned> Interval;
  Property<TNotifyEvent> OnTimer;

  bool Running() const { return running_; }
  // Called by the message loop when a period has passed.
  void Fire();

 private:
  void UpdateTimer();

  bool enabled_ = true;
  unsigned interval_ = 1000;
  TNotifyEvent onTimer_;
  bool running_ = false;
};
