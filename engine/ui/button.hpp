#pragma once
// A button: when the pointer is released over the object it was pressed on,
// and the button and the object's collider are both enabled, it calls its
// binding: an operation of a component on a target object, with an optional
// integer or boolean argument. It answers the finger at once with its
// pressed look (PressLooks): while the finger is on it, a moment after, and,
// when its tap switches it off, a while longer, as the level answers.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace eng {

class Button : public Component {
 public:
  Ref<Object> target;
  std::string component;  // type name of the component on `target`
  std::string operation;
  Arg arg;

  // Fires the binding now, as a release over the button does.
  void click();

  static void describe(TypeBuilder<Button>& t);

 protected:
  void onPointerDown() override;
  void onPointerUp() override;
  void onPointerUpAsButton() override;
  void onEnable() override;
  void onDisable() override;

 private:
  bool live() const;
  double tappedAt_ = -1;  // real time of the last tap
};

}  // namespace eng
