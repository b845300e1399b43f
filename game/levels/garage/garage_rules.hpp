#pragma once
// The garage's contact rules: the basket that takes the rubbish, the dust
// remover and the water remover on their spots, and the car wash's five
// tools on the car. Each component acts for the one rules object named in
// its table and ignores every other contact.
#include <span>
#include <string_view>

#include "game/levels/frame/contact_rules.hpp"

namespace game {

class Scene3;

// The rules of the garage half: they find the level by its object, "scene3".
class GarageRules : public ContactRules {
 protected:
  LevelController* level() override;
  Scene3* garage(std::string_view caller);
};

class GarageBasketCollider : public GarageRules {
 public:
  void BasketOut();
  static void describe(eng::TypeBuilder<GarageBasketCollider>& t);

 protected:
  std::span<const ContactPair> pairs() const override;
};

class GarageDustRemover : public GarageRules {
 public:
  static void describe(eng::TypeBuilder<GarageDustRemover>& t);

 protected:
  std::span<const ContactPair> pairs() const override;
};

class GarageWaterRemover : public GarageRules {
 public:
  static void describe(eng::TypeBuilder<GarageWaterRemover>& t);

 protected:
  std::span<const ContactPair> pairs() const override;
};

// The rules of the car wash: they reach the level through Scene3::instance.
// The tool is the parent of the rules object; once its job is done it goes
// off to the right and the next side button lights up.
class CarWashRules : public ContactRules {
 protected:
  LevelController* level() override;
  Scene3* garage(std::string_view caller);
  // The tool's job is done on `other`: it stops, leaves, and the wash goes on.
  void finishTool(eng::Object& other);
  void onLayerDone(const ContactPair&, eng::Object& layer) override { finishTool(layer); }
  void onSpotDone(const ContactPair&, eng::Object& spot) override { finishTool(spot); }
  // What follows once the tool has gone: by default the next side button.
  virtual void afterTool(Scene3& level);
};

// The shampoo bottle: one touch on the spot, and it tips over and pours.
class GarageLiquidCollider : public CarWashRules {
 protected:
  std::span<const ContactPair> pairs() const override { return {}; }
  void onContact(eng::BoxCollider& other) override;
};

class GarageSpongCollider : public CarWashRules {
 public:
  static void describe(eng::TypeBuilder<GarageSpongCollider>& t);

 protected:
  std::span<const ContactPair> pairs() const override;
};

// Rinses the foam off: the shampoo spot fades with it and the car gets wet.
class GarageShowerCollider : public CarWashRules {
 public:
  static void describe(eng::TypeBuilder<GarageShowerCollider>& t);

 protected:
  std::span<const ContactPair> pairs() const override;
  void onCleaned(const ContactPair&, eng::Object&) override;
  void onSpotDone(const ContactPair&, eng::Object& spot) override;
};

// Dries the drops: the one it touches, and every drop a little.
class GarageTowelCollider : public CarWashRules {
 public:
  static void describe(eng::TypeBuilder<GarageTowelCollider>& t);

 protected:
  std::span<const ContactPair> pairs() const override;
  void onCleaned(const ContactPair&, eng::Object&) override;
};

// Paints the chosen colour on; every other colour's layer is left alone.
class GarageSprayCollider : public CarWashRules {
 public:
  static void describe(eng::TypeBuilder<GarageSprayCollider>& t);

 protected:
  std::span<const ContactPair> pairs() const override;
  void onContact(eng::BoxCollider& other) override;
  void onLayerDone(const ContactPair&, eng::Object& layer) override;
  void afterTool(Scene3& level) override;
};

}  // namespace game
