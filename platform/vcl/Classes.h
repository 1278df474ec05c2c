#pragma once

#include <functional>
#include <vector>

#include "Property.h"
#include "RtlErrors.h"
#include "SysTypes.h"

class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

class EOutOfResources final : public Exception {
 public:
  using Exception::Exception;
};

// A component owns the components created with it as owner and frees them, last made
// first, when it is freed itself.
class TComponent : public TObject {
 public:
  // A component's properties read and write through it (Property.h).
  template <class T>
  using Property = velmora::platform::Property<T>;

  explicit TComponent(TComponent* AOwner);
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;
  ~TComponent() override;

  TComponent* Owner() const { return owner_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const { return components_.at(index); }

  String Name;

  // While its description is read, a component raises no resize events.
  bool Loading() const { return loading_; }
  void SetLoading(bool loading) { loading_ = loading; }

  // Called by the description reader once all properties are set.
  virtual void Loaded() {}

 private:
  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
  bool loading_ = false;
};

namespace velmora::platform {

// Every event handler is called through here: an exception ends the handler only and is
// shown in the application's error box.
void DispatchEvent(const TNotifyEvent& handler, TObject* sender);

}  // namespace velmora::platform
