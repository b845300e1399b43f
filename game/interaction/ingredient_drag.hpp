#pragma once
// An ingredient dragged into a bowl. Held, it follows the finger with the
// grip point kept and draws on top (order 100, as a held tool does); let go,
// it stays where it was dropped, at its own order. Dropped inside the bowl
// it is done: it can no longer be picked up, draws 50 orders lower (it sinks
// into the bowl's contents) and the hint arrow goes.
#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/math/math.hpp"

namespace eng {
class Object;
}

namespace game {

class DragMixIngredients : public eng::Component {
 public:
  eng::Vec3 screenPoint{};  // depth for the pointer's world point: always 0
  eng::Vec3 offset{};       // object minus pointer at the press
  eng::Vec3 pos{};          // the local position when the component started
  // The bowl's opening in world units, its edges outside it.
  eng::Vec2 bowlMin{1.16f, 0.67f};
  eng::Vec2 bowlMax{2.31f, 2.55f};
  std::vector<std::function<void()>> ActionDownEvent, ActionMoveEvent, ActionUpEvent;

  static constexpr int kSinkOrders = -50;
  static constexpr int kHeldOrder = 100;

  // The drop test, run on every release: true, and the ingredient done, when it lies in the bowl.
  bool doBasicCollison();
  // Adds `i` to the sorting order of every sprite of the object and its descendants.
  void changeOrder(int i);

  static void describe(eng::TypeBuilder<DragMixIngredients>& t);

 protected:
  void start() override;
  void onPointerDown() override;
  void onPointerDrag() override;
  void onPointerUp() override;

 private:
  eng::Vec3 pointerWorld() const;
  int raisedBy_ = 0;  // while held
};

}  // namespace game
