#pragma once
// The kitchen's contact rules, on the two room baskets, the four room tools'
// rules objects, the stove basket, the four stove tools and the sink. The
// name of its own object says which rows apply; the stove liquid and the sink
// work on whatever is in play (GameManager.Counter).
#include "game/levels/frame/contact_rules.hpp"

namespace game {

class scene2;

class Scene2Collider : public ContactRules {
 public:
  // Called 1 s after a basket's last item; they hand on to the kitchen.
  void ToysBasketOut();
  void TrashBasketOut();
  void StoveBasketOut();

  static void describe(eng::TypeBuilder<Scene2Collider>& t);

 protected:
  void onContact(eng::BoxCollider& other) override;
  bool rubs(const eng::Object& other) const override;
  std::span<const ContactPair> pairs() const override;
  LevelController* level() override;
  void onSpotDone(const ContactPair& pair, eng::Object& spot) override;
  void onLayerDone(const ContactPair& pair, eng::Object& layer) override;
  void onCleaned(const ContactPair& pair, eng::Object& other) override;

 private:
  scene2* kitchen(std::string_view caller);
  void pourOnStove(eng::Object& spot);
  void intoSink(eng::Object& other);
  void plateIn(scene2& kitchen, eng::Object& plate);
  void liquidIn(scene2& kitchen, eng::Object& liquid);
  void scrub(scene2& kitchen, eng::Object& sponge);
  // What lands in the sink loses its drag and wobble and lies on the sink.
  void landInSink(eng::Object& thing);
};

}  // namespace game
