#pragma once
// A button: when the pointer is released over the object it was pressed on,
// and the button and the object's collider are both enabled, it calls its
// binding: an operation of a component on a target object, with an optional
// integer or boolean argument.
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
  void onPointerUpAsButton() override;
};

}  // namespace eng
