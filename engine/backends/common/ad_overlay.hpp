#pragma once
// The simulated ad network's ads, drawn as clearly marked placeholders over
// the game: banners where they were placed, an interstitial or rewarded ad
// as a card over the whole game with a close control, and the mediation
// debugger as a list of the ad units and their states. Other ad SDKs draw
// their own ads, so with them this draws nothing. Each backend gives it a
// canvas to draw on.
#include <string>

#include "engine/backends/common/flat_canvas.hpp"
#include "engine/backends/common/letterbox.hpp"

namespace eng {
class World;
}
namespace eng::ads {
class SimulatedNetwork;
}

namespace eng {

class AdOverlay {
 public:
  explicit AdOverlay(FlatCanvas& canvas) : canvas_(canvas) {}

  // An ad or the debugger covers the game: its time and sound should wait.
  bool covers(const World& world) const;
  // A press at this logical point, taken when something covers the game:
  // the close control closes the ad, the card clicks it, and anywhere
  // closes the debugger.
  bool press(const World& world, Vec2 logical);
  // The presses of the frame just run, each taken as above: those that reach
  // the engine by other ways than the window's events (the autoplay bot's
  // finger) work the ad's controls too. Call it only when something covered
  // the game as the frame began.
  void takePresses(World& world);
  void draw(const World& world, const ViewMapping& view);

 private:
  void drawBanners(const ads::SimulatedNetwork& network);
  void drawCard(const ads::SimulatedNetwork& network);
  void drawDebugger(const ads::SimulatedNetwork& network);
  void fill(const Rect& logical, Color color);
  void frame(const Rect& logical, Color color, float thickness);
  void label(const std::string& text, Vec2 logicalCentre, float logicalHeight, Color color);

  FlatCanvas& canvas_;
  ViewMapping view_;
};

}  // namespace eng
