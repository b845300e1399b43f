#pragma once
// The main menu: the title jumps in, then the buttons one after another,
// each pulsing once it has landed; they take presses a moment later, and from
// a second after that the back key opens the exit pop-up.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

class mainmenu : public eng::Component {
 public:
  eng::Ref<eng::Object> playBtn;  // carries the play button's Sprite, hidden until the buttons are in
  // Where the rate button finds the store; the path and query are the store's.
  std::string storeScheme = "https";
  std::string storeHost;
  // The pages the privacy and more-games buttons open.
  std::string privacyUrl, moreGamesUrl;

  void play();
  void rate();
  void yes();
  void no();
  void PrivacyButton();
  void MoreGameButton();
  void TextIn();
  void ButtonTrue();
  void exit1();

  static constexpr eng::Vec3 kTitleAt{-2.5f, 1.85f, 0};
  static constexpr eng::Vec3 kRateAt{0.2f, -2.84f, 0};
  static constexpr eng::Vec3 kPrivacyAt{3.65f, -2.5f, 0};
  static constexpr eng::Vec3 kPopUpParked{10.6f, 0, 0};

  static void describe(eng::TypeBuilder<mainmenu>& t);

 protected:
  void start() override;
  void update() override;

 private:
  // Opens a page whose address the scene gives, once it checks.
  void openScenePage(const char* what, const std::string& url, std::string_view operation);
  void switchMenuButtons(bool on, std::string_view operation);
  void pulse(std::string_view name);
  void rateLanded();
};

}  // namespace game
