#pragma once
// A sprite drawn in its node's rectangle, tinted by the graphic's colour.
//
//   Simple  the sprite stretched over the rectangle (or fitted, with preserveAspect)
//   Sliced  nine pieces: the sprite's borders keep their size, the middle stretches
//   Filled  a part of the sprite: horizontal or vertical from an edge, or radial over 360 degrees from an
//           origin (bottom, right, top, left), clockwise or not, by fillAmount 0..1
//   Tiled   the sprite repeated at its native size from the lower left
// Without a sprite the rectangle is filled with the colour; such a plain shape may have rounded corners (a
// radius in UI units, at most half the shorter side) and a light shade (top lighter, bottom darker by the
// shade's share of the colour), with a one-unit soft edge so that curves do not step. A picture's place (an icon,
// an avatar: a layout's image that names a sprite, or one in plain opaque white) draws nothing while it has no
// sprite, so a picture that is missing or did not load leaves it empty, never a box.

#include "engine/core/Ref.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled, Tiled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal: Left, Right. Vertical: Bottom, Top. Radial360: Bottom, Right, Top, Left.
enum class FillOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

class Image : public Cloneable<Image, Graphic> {
  public:
    Image() { addKinds(kind::kImage); }

    const Shared<Sprite>& sprite() const { return sprite_; }
    void setSprite(Shared<Sprite> sprite);

    ImageType type() const { return type_; }
    void setType(ImageType type);
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method);
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(FillOrigin origin);
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool clockwise);
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on);
    bool fillCenter() const { return fillCenter_; }
    void setFillCenter(bool on);

    bool picturePlace() const { return picturePlace_; }
    void setPicturePlace(bool on);

    float cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(float radius);
    float shade() const { return shade_; }
    void setShade(float shade);

    // Sizes the node to the sprite's pixel size (one pixel per UI unit).
    void setNativeSize();

    // Sets the grey material (or back to the default), choosing the masked grey when under a mask.
    void setGrey(bool grey);

    const Texture* mainTexture() const override;

  protected:
    void populateMesh(Mesh& mesh) override;
    bool populatedWithin(Rect& out) const override;

  private:
    Shared<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    FillOrigin fillOrigin_ = FillOrigin::Bottom;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    bool picturePlace_ = false;
    float cornerRadius_ = 0;
    float shade_ = 0;
};

template <>
struct ComponentKindOf<Image> {
    static constexpr std::uint32_t bit = kind::kImage;
};

}  // namespace engine
