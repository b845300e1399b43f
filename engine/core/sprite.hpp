#pragma once
// A picture on an object. `resource` names the art ("Scene1/Bed" is
// assets/sprites/Scene1/Bed.svg); `size` is in world units (0 = the art's own
// size); `pivot` is the point of the picture at the object's position, (0.5,
// 0.5) the centre, (0.5, 1) the top edge. Higher `order` draws on top.
// `textureOffset` slides the art inside its own rectangle, in shares of its
// width and height, wrapping round: a band of clouds scrolls by moving it.
// Only a sprite that is `beyondPlayView` shows past the play view's sides
// on a wider screen (a backdrop, or a button pinned to a screen's corner),
// and only its object takes a press there.
#include <string>

#include "engine/core/component.hpp"

namespace eng {

class Sprite : public Component {
 public:
  std::string resource;
  Color color{};
  int order = 0;
  Vec2 size{};
  Vec2 pivot{0.5f, 0.5f};
  bool tiled = false;
  bool flipX = false;
  Vec2 textureOffset{};
  bool beyondPlayView = false;

  float alpha() const { return color.a; }
  void setAlpha(float a) { color.a = a; }

  static void describe(TypeBuilder<Sprite>& t);
};

// A UI image whose fill amount (0..1) crops it from the left, as a loading bar.
class Image : public Sprite {
 public:
  float fillAmount = 1;
  static void describe(TypeBuilder<Image>& t);
};

// A line of text drawn in the world; `size` is the letter height in units.
class Text : public Component {
 public:
  std::string text;
  float size = 0.5f;
  Color color{};
  int order = 0;
  static void describe(TypeBuilder<Text>& t);
};

}  // namespace eng
