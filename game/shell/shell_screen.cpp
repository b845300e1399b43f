/*
 * Sets up the screen for the shell scenes and finds their fill bars.
 */
#include "game/shell/shell_screen.hpp"


namespace game {

void useWindowedScreen(eng::World& world) {
  world.platform().setFullScreen(false);
  world.camera().aspect = kShellAspect;
}

eng::Image* fillBarImage(const eng::Component& caller, const eng::Ref<eng::Object>& fillBar) {
  eng::Object* o = fillBar.get();
  eng::Image* image = o ? o->get<eng::Image>() : nullptr;
  if (!image) caller.world().log().error(caller.type().name + ": field fillBar names no object with an Image");
  // May be null, so a caller must check it before use.
  return image;
}

}  // namespace game
