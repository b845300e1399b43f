#pragma once
// A component that writes every hook it receives into a journal, as
// "<object>.<hook>", so a test can state the exact order of events. Tests
// hang actions on the hooks to act from inside a frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/box_collider.hpp"

namespace core_test {

std::vector<std::string>& journal();
void note(std::string line);

class Probe : public eng::Component {
 public:
  using Action = std::function<void(Probe&)>;
  Action whenStarted, whenUpdated, whenEntered, whenStaying, whenPressed, whenReleased;
  int updates = 0;
  int enters = 0;
  int stays = 0;
  std::vector<std::string> touched;  // names of the other colliders, in callback order

  // Fields a scene file may set.
  eng::Ref<eng::Object> buddy;
  std::vector<eng::Ref<eng::Object>> crowd;
  float speed = 0;

  // Operations callable by name.
  void Ping() { write("Ping"); }
  void Take(int value) { write("Take " + std::to_string(value)); }
  void Chain() {
    write("Chain");
    invoke("Ping", 0);
  }

  static void describe(eng::TypeBuilder<Probe>& t);

 protected:
  void awake() override { write("awake"); }
  void onEnable() override { write("onEnable"); }
  void start() override;
  void update() override;
  void onDisable() override { write("onDisable"); }
  void onDestroy() override { write("onDestroy"); }
  void onTriggerEnter(eng::BoxCollider& other) override;
  void onTriggerStay(eng::BoxCollider& other) override;
  void onPointerDown() override;
  void onPointerDrag() override { write("drag"); }
  void onPointerUp() override;
  void onPointerUpAsButton() override { write("click"); }

 private:
  void write(const std::string& hook) { note(object().name() + "." + hook); }
};

// Sets a flag when it is freed, to tell "marked destroyed" from "gone".
class FreedFlag : public eng::Component {
 public:
  std::shared_ptr<bool> freed = std::make_shared<bool>(false);  // outlives the component
  ~FreedFlag() override { *freed = true; }
};

}  // namespace core_test
