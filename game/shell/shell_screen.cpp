#include "game/shell/shell_screen.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/ui/button.hpp"

namespace game {

void useWindowedScreen(eng::World& world) {
  world.platform().setFullScreen(false);
  world.camera().aspect = kShellAspect;
}

void switchButton(const eng::Component& caller, std::string_view name, bool on, std::string_view operation) {
  eng::Object* o = caller.need(name, operation);
  if (!o) return;
  if (auto* button = o->get<eng::Button>()) button->setEnabled(on);
  if (auto* collider = o->get<eng::BoxCollider>()) collider->setEnabled(on);
}

void playSound(const eng::Component& caller, std::string_view name, std::string_view operation) {
  if (eng::Object* o = caller.need(name, operation))
    if (auto* source = o->get<eng::AudioSource>()) source->play();
}

void playEffect(const eng::Component& caller, std::string_view name, std::string_view operation) {
  if (eng::Object* o = caller.need(name, operation))
    if (auto* effect = o->get<eng::ParticleEffect>()) effect->play();
}

eng::Image* fillBarImage(const eng::Component& caller, const eng::Ref<eng::Object>& fillBar) {
  eng::Object* o = fillBar.get();
  eng::Image* image = o ? o->get<eng::Image>() : nullptr;
  if (!image) caller.world().log().error(caller.type().name + ": field fillBar names no object with an Image");
  return image;
}

}  // namespace game
