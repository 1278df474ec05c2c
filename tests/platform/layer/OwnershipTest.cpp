/*
 * Checks that components free what they own, in which order, and that an owner forgets a component
 * freed before it. Noting objects write their names to a list on destruction, so the list gives
 * the order. Objects made with new and an owner need no delete of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes.h"
#include "Forms.h"
#include "VirtualLoop.h"

using velmora::platform::VirtualLoop;

namespace {

// Notes its name in a shared list when it is freed.
class Noting final : public TComponent {
 public:
  Noting(TComponent* owner, std::string name, std::vector<std::string>& freed)
      : TComponent(owner), name_(std::move(name)), freed_(freed) {}
  // Runs before the base class destructor, so an owner's name comes ahead of the names of what it
  // owns.
  ~Noting() override { freed_.push_back(name_); }

 private:
  std::string name_;
  // Held by reference, so the list must outlive every component; the tests declare it first.
  std::vector<std::string>& freed_;
};

TEST(Ownership, AComponentFreesWhatItOwnsLastMadeFirst) {
  std::vector<std::string> freed;
  auto* root = new Noting(nullptr, "root", freed);
  auto* a = new Noting(root, "a", freed);
  new Noting(a, "a1", freed);
  new Noting(a, "a2", freed);
  new Noting(root, "b", freed);
  ASSERT_EQ(root->ComponentCount(), 2);
  EXPECT_EQ(root->Components(0), a);
  delete root;
  // b was made after a and goes first; a then frees its own two, a2 before a1.
  EXPECT_EQ(freed, (std::vector<std::string>{"root", "b", "a", "a2", "a1"}));
}

TEST(Ownership, FreeingAnOwnedComponentRemovesItFromItsOwner) {
  std::vector<std::string> freed;
  Noting root(nullptr, "root", freed);
  auto* a = new Noting(&root, "a", freed);
  auto* b = new Noting(&root, "b", freed);
  auto* c = new Noting(&root, "c", freed);
  delete b;
  ASSERT_EQ(root.ComponentCount(), 2);
  EXPECT_EQ(root.Components(0), a);
  EXPECT_EQ(root.Components(1), c);
  EXPECT_EQ(c->Owner(), &root);
}

TEST(Ownership, TheApplicationFreesTheFormsItOwns) {
  VirtualLoop loop;
  Application = new TApplication;
  std::vector<std::string> freed;
  auto* form = new TForm(Application);
  new Noting(form, "on the form", freed);
  ASSERT_EQ(Application->ComponentCount(), 1);
  EXPECT_EQ(Application->Components(0), form);
  delete Application;
  EXPECT_EQ(freed, std::vector<std::string>{"on the form"});
  EXPECT_EQ(Application, nullptr);
}

}  // namespace
