/*
 * Fills the engine's global type registry with the game's component classes, each under a string
 * name. Scene files and other data refer to components by these strings, so registration has to
 * run before anything is looked up by name. The calls are independent of each other, and the
 * groups only help the reader. A new component class that data must name needs its header included
 * above and a line here.
 */
#include "game/game_types.hpp"

#include "engine/core/registry.hpp"
#include "game/ads/ad_calls.hpp"
#include "game/ads/ad_triggers.hpp"
#include "game/ads/interstitial_manager.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/interaction/blink_effects.hpp"
#include "game/interaction/crack_particles.hpp"
#include "game/interaction/drag.hpp"
#include "game/interaction/drop_to_place.hpp"
#include "game/interaction/frame_motions.hpp"
#include "game/interaction/ingredient_drag.hpp"
#include "game/interaction/knob.hpp"
#include "game/interaction/motion_effects.hpp"
#include "game/interaction/scrolling_background.hpp"
#include "game/levels/bedroom/s1_drag1.hpp"
#include "game/levels/bedroom/scene1.hpp"
#include "game/levels/bedroom/scene1_collider.hpp"
#include "game/levels/frame/cleaning_look.hpp"
#include "game/levels/frame/spotless_moment.hpp"
#include "game/levels/frame/step_counter.hpp"
#include "game/levels/kitchen/scene2.hpp"
#include "game/levels/kitchen/scene2_collider.hpp"
#include "game/levels/garage/garage_types.hpp"
#include "game/levels/garage/s3_drag1.hpp"
#include "game/levels/kitchen/s2_drag1.hpp"
#include "game/levels/scene5/s5_drag1.hpp"
#include "game/levels/scene5/scene5.hpp"
#include "game/levels/scene5/scene5_collider.hpp"
#include "game/levels/scene6/s6_drag1.hpp"
#include "game/levels/scene6/scene6.hpp"
#include "game/levels/scene6/scene6_collider.hpp"
#include "game/levels/workshop/s4_drag1.hpp"
#include "game/levels/workshop/scene4.hpp"
#include "game/levels/workshop/scene4_collider.hpp"
#include "game/shell/app_constants.hpp"
#include "game/shell/bg_sound_controller.hpp"
#include "game/shell/link_notice.hpp"
#include "game/shell/load_scene.hpp"
#include "game/shell/loading.hpp"
#include "game/shell/main_menu.hpp"
#include "game/shell/selection.hpp"
#include "game/shell/setting_btn.hpp"

namespace game {

void registerGameTypes() {
  eng::Registry& r = eng::Registry::global();
  // Throughout this function the string repeats the class name letter for letter, including odd
  // spellings and mixed capitals such as "sortingManger", "RotateAxix" and "scene2" beside
  // "Scene4". Renaming a class is free as long as its string stays; changing a string breaks the
  // data that uses it.
  r.add<AppConstants>("AppConstants");

  // shell screens
  r.add<loadScene>("loadScene");
  r.add<mainmenu>("mainmenu");
  r.add<selection>("selection");
  r.add<loading>("loading");
  r.add<BgSoundController>("BgSoundController");
  r.add<settingBtn>("settingBtn");
  r.add<LinkNotice>("LinkNotice");

  // interaction kit
  r.add<Drag>("Drag");
  r.add<CleaningLook>("CleaningLook");
  r.add<SpotlessMoment>("SpotlessMoment");
  r.add<StepCount>("StepCount");
  r.add<StepPips>("StepPips");
  r.add<ButtonEffect>("ButtonEffect");
  // Derives from ButtonEffect but needs its own entry, since a scene picks the class by name. Its
  // own describe() exposes the inherited `mine` field again.
  r.add<scaleEffect>("scaleEffect");
  r.add<ScaleBtnEffect>("ScaleBtnEffect");
  // Drag code also handles these two directly: DragBase::downArrow() takes both off the hint arrow
  // and puts a fresh DownArrowEffect on.
  r.add<DownArrowEffect>("DownArrowEffect");
  r.add<LeftArrowEffect>("LeftArrowEffect");
  r.add<s2_Drag1>("s2_Drag1");
  r.add<s3_Drag1>("s3_Drag1");
  r.add<s4_Drag1>("s4_Drag1");
  r.add<s5_Drag1>("s5_Drag1");
  r.add<s6_Drag1>("s6_Drag1");
  r.add<s2_Drag2>("s2_Drag2");
  r.add<scene3_DF>("scene3_DF");
  r.add<scene4_DF>("scene4_DF");
  r.add<DragMixIngredients>("DragMixIngredients");

  // motion effects that scenes put on their decoration
  r.add<ArrowEffect>("ArrowEffect");
  r.add<UpArrowEffect>("UpArrowEffect");
  r.add<RightArrowEffect>("RightArrowEffect");
  // LoopRotate, Rotation and Rotate below are three separate classes, so a slightly wrong name in
  // a scene can select another of them.
  r.add<LoopRotate>("LoopRotate");
  r.add<Rotation>("Rotation");
  r.add<ReadyEffect>("ReadyEffect");
  r.add<BlinkEffect>("BlinkEffect");
  r.add<Rotate>("Rotate");
  r.add<ScrollScript>("ScrollScript");
  r.add<sortingManger>("sortingManger");
  r.add<bgScrollling>("bgScrollling");
  r.add<RotateAxix>("RotateAxix");
  // Listed among the motions, though it is a trigger box that reacts to cracks touching it.
  r.add<CollisionScript>("CollisionScript");

  // the bedroom
  r.add<scene1>("scene1");
  r.add<Scene1Collider>("Scene1Collider");
  r.add<scene2>("scene2");
  r.add<Scene2Collider>("Scene2Collider");
  r.add<s1_Drag1>("s1_Drag1");
  // The garage adds its types to the same registry through this reference; its s3_Drag1 is
  // registered with the drag types above.
  registerGarageTypes(r);
  r.add<Scene4>("Scene4");
  r.add<Scene4Collider>("Scene4Collider");
  r.add<Scene5>("Scene5");
  r.add<Scene5Collider>("Scene5Collider");
  r.add<Scene6>("Scene6");
  r.add<Scene6Collider>("Scene6Collider");

  // ads
  r.add<AdCalls>("AdCalls");
  r.add<interstitialManager>("interstitialManager");
  r.add<callingAdsFun>("callingAdsFun");
  r.add<interstitialCall>("interstitialCall");
}

}  // namespace game
