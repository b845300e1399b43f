/*
 * Keeps each toggle's picture, stored value and the global volume in step. Both toggles share the
 * same code: music() and volume() bundle a key with its image and sprites, apply() shows the
 * stored state, flip() shows the opposite one, and both end in show(), which does all the writing.
 */
#include "game/shell/setting_btn.hpp"

#include "engine/core/world.hpp"
#include "engine/prefs/store.hpp"
#include "engine/core/sprite.hpp"
#include "game/shell/audio_settings.hpp"

namespace game {

void settingBtn::describe(eng::TypeBuilder<settingBtn>& t) {
  t.field("MusicBtn", &settingBtn::MusicBtn)
      .field("volumeBtn", &settingBtn::volumeBtn)
      .field("musicOn", &settingBtn::musicOn)
      .field("musicOff", &settingBtn::musicOff)
      .field("volumeOn", &settingBtn::volumeOn)
      .field("volumeOff", &settingBtn::volumeOff)
      .op("musicOnOff", &settingBtn::musicOnOff)
      .op("volumeOnOff", &settingBtn::volumeOnOff)
      .op("settingBtnClick", &settingBtn::settingBtnClick);
}

// Music first, so that the volume switch decides the global volume.
void settingBtn::onEnable() {
  apply(music());
  apply(volume());
}

void settingBtn::musicOnOff() { flip(music()); }
void settingBtn::volumeOnOff() { flip(volume()); }

void settingBtn::settingBtnClick() {
  // The first click finds id at 0, shows both toggles and sets it to 1; the next hides them and
  // returns it to 0.
  bool showing = id == 0;
  for (const eng::Ref<eng::Object>* toggle : {&MusicBtn, &volumeBtn})
    if (eng::Object* o = toggle->get()) o->setActive(showing);
  id = showing ? 1 : 0;
}

// A stored value other than on or off is left alone, and so is the volume.
void settingBtn::apply(const Toggle& toggle) {
  int value = world().prefs().getInt(toggle.key);
  if (value == kSwitchOn || value == kSwitchOff) show(toggle, value == kSwitchOn);
}

void settingBtn::flip(const Toggle& toggle) {
  int value = world().prefs().getInt(toggle.key);
  // Passing "is off" as the new state does the flip: a stored 0 gives false, so 5 is stored and
  // the volume becomes 0.
  if (value == kSwitchOn || value == kSwitchOff) show(toggle, value == kSwitchOff);
}

void settingBtn::show(const Toggle& toggle, bool on) {
  eng::Object* o = toggle.image.get();
  auto* image = o ? o->get<eng::Image>() : nullptr;
  if (image)
    image->resource = on ? toggle.on : toggle.off;
  else
    world().log().error("settingBtn: the toggle of \"" + std::string(toggle.key) + "\" names no object with an Image");
  // Runs even without an Image, so the setting still takes effect.
  world().prefs().setInt(toggle.key, on ? kSwitchOn : kSwitchOff);
  world().audio().volume = on ? 1.0f : 0.0f;
}

}  // namespace game
