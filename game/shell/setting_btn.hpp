#pragma once
// The settings panel: a music toggle and a volume toggle, each stored as 0
// (on) or 5 (off), shown and hidden together by the settings button. Each
// toggle sets the global volume by itself, without looking at the other.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "game/shell/app_constants.hpp"

namespace game {

class settingBtn : public eng::Component {
 public:
  eng::Ref<eng::Object> MusicBtn;                      // carries the music toggle's Image
  eng::Ref<eng::Object> volumeBtn;                     // carries the volume toggle's Image
  std::string musicOn, musicOff, volumeOn, volumeOff;  // sprite resources

  void musicOnOff();
  void volumeOnOff();
  void settingBtnClick();

  static void describe(eng::TypeBuilder<settingBtn>& t);

 protected:
  void onEnable() override;

 private:
  struct Toggle {
    const char* key;
    const eng::Ref<eng::Object>& image;
    const std::string& on;
    const std::string& off;
  };
  Toggle music() const { return {keys::soundBtn, MusicBtn, musicOn, musicOff}; }
  Toggle volume() const { return {keys::volumeBtn, volumeBtn, volumeOn, volumeOff}; }
  void apply(const Toggle& toggle);
  void flip(const Toggle& toggle);
  void show(const Toggle& toggle, bool on);

  int id = 0;  // 1 while the two toggles are shown
};

}  // namespace game
