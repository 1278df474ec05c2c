#pragma once

#include <QWidget>

#include "Controls.h"
#include "FormHost.h"
#include "Forms.h"

namespace velmora::platform {

// For tests that look at what the backend made: a form's host widget, a control's carrier.
inline FormHost& HostOf(const TForm& form) { return HostOf(form.Window()); }
inline QWidget* WidgetOf(const TControl& control) {
  return dynamic_cast<QWidget*>(&control.Peer());
}

}  // namespace velmora::platform
