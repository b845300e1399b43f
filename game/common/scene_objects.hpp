#pragma once
// Acting on a scene's objects by name, as every screen and level does. A
// missing object is reported (once) as a fault of the caller's operation,
// and the action is skipped: the game goes on.
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

void playSound(const eng::Component& caller, std::string_view name, std::string_view operation);
void stopSound(const eng::Component& caller, std::string_view name, std::string_view operation);
// Starts the sound unless it is playing already.
void keepSoundPlaying(const eng::Component& caller, std::string_view name, std::string_view operation);
void playEffect(const eng::Component& caller, std::string_view name, std::string_view operation);
void stopEffect(const eng::Component& caller, std::string_view name, std::string_view operation);
// Shows or hides a sprite the way the game always does: white with an opacity.
void showSprite(const eng::Component& caller, std::string_view name, float alpha, std::string_view operation);
// The opacity of an object's sprite (0 when it has none): a spot's whole
// cleaning state.
float opacityOf(const eng::Object& spot);
void setOpacity(eng::Object& spot, float alpha);  // writes white with that opacity
void showSprite(eng::Object& object, float alpha);
// Calls `operation` by name on the first component of the object `name` that
// has it, as a scene button does; false (having logged it) when there is none.
bool callOn(const eng::Component& caller, std::string_view name, std::string_view operation);
// The objects of a list the scene sets, at most its first `most`; entries
// that are gone are passed over.
template <class F>
void forEachListed(const std::vector<eng::Ref<eng::Object>>& list, size_t most, F&& f) {
  for (size_t i = 0; i < list.size() && i < most; ++i)
    if (eng::Object* o = list[i].get()) f(*o);
}
// A scene button as a whole: its Button and the BoxCollider that takes the press.
void switchButton(const eng::Component& caller, std::string_view name, bool on, std::string_view operation);
void switchButton(eng::Object& button, bool on);
void switchCollider(eng::Object& object, bool on);

}  // namespace game
