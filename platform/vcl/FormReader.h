#pragma once

#include "FormDescription.h"
#include "Published.h"

class TForm;

namespace velmora::platform {

// Reads the description compiled in as the resource named after the form's class, in upper
// case (":/forms/TFORM1" for TForm1).
void ReadFormDescription(TForm& form, const String& className, const PublishedTable& table);

// Makes the components in the stored order, sets their properties in order and binds
// fields and handlers by name. Throws FormDescriptionError naming the place of a fault in
// the resource the description was read from.
void BindFormDescription(TForm& form, const DescribedObject& root, const String& resource,
                         const String& className, const PublishedTable& table);

}  // namespace velmora::platform
