/*
 * Lists the fields of sprites, images and texts by name on their type builders, with one shared
 * list serving both picture types.
 */
#include "engine/core/sprite.hpp"

namespace eng {

// A template because the builders of Sprite and Image are distinct types; a field added here
// reaches both.
template <class T>
static void describeSprite(TypeBuilder<T>& t) {
  t.field("resource", &T::resource)
      .field("color", &T::color)
      .field("order", &T::order)
      .field("size", &T::size)
      .field("pivot", &T::pivot)
      .field("tiled", &T::tiled)
      .field("flipX", &T::flipX)
      .field("textureOffset", &T::textureOffset)
      .field("beyondPlayView", &T::beyondPlayView);
}

void Sprite::describe(TypeBuilder<Sprite>& t) { describeSprite(t); }

void Image::describe(TypeBuilder<Image>& t) {
  describeSprite(t);
  t.field("fillAmount", &Image::fillAmount);
}

// Text derives from Component, not Sprite, so it shares none of the list above; its `size` is a
// single float.
void Text::describe(TypeBuilder<Text>& t) {
  t.field("text", &Text::text).field("size", &Text::size).field("color", &Text::color).field("order", &Text::order);
}

}  // namespace eng
