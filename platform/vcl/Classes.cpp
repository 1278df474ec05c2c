/*
 * Links each component to its owner on construction and unwinds those links on destruction, so
 * owned components must be allocated with new.
 */
#include "Classes.h"

#include <algorithm>

TComponent::TComponent(TComponent* AOwner) : owner_(AOwner) {
  if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  while (!components_.empty()) {
    TComponent* last = components_.back();
    components_.pop_back();
    // Cleared so the child's destructor leaves this list alone.
    last->owner_ = nullptr;
    delete last;
  }
  if (owner_) std::erase(owner_->components_, this);
}
