#pragma once
// The show/hide/load state every window of the default displays keeps; Base gives reset(),
// which puts its controls back at their initial values on each load.
namespace brelmix::platform::detail {

template <class Base>
class Unseen : public Base {
 public:
  void load() override {
    if (!loaded_) this->reset();
    loaded_ = true;
  }
  void unload() override {
    loaded_ = false;
    visible_ = false;
  }
  bool loaded() const override { return loaded_; }
  void show() override { visible_ = true; }
  void hide() override { visible_ = false; }
  bool visible() const override { return visible_; }

 private:
  bool loaded_ = false;
  bool visible_ = false;
};

}  // namespace brelmix::platform::detail
