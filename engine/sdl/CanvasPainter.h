#pragma once

#include <functional>
#include <vector>

#include <imgui.h>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/sdl/Gl.h"
#include "engine/ui/Rect.h"

namespace engine {
class Asset;
class Camera;
class Canvas;
class Graphic;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace engine::sdl {

class UiRenderer;

// Turns the canvases' graphics into ImGui draw lists: overlay canvases into the screen list,
// world-space and camera canvases into lists of their own drawn in the 3D pass. Images draw
// their sprite (or a plain rectangle) with their fill; texts are laid out with wrapping and
// alignment; shadows and outlines draw their copies underneath.
class CanvasPainter {
 public:
  using TextureLookup = std::function<GLuint(const Asset*)>;

  CanvasPainter(UiRenderer& ui, TextureLookup textures) : ui_(ui), textures_(std::move(textures)) {}

  // The canvases seen through a camera, depth-tested against what `viewProjection` drew.
  void PaintWorldCanvases(const Camera* camera, const Matrix4x4& viewProjection);
  // The overlay canvases, into the screen list.
  void PaintOverlayCanvases(int screenHeight);

  // What the last frame handed to the GL: graphics, and world-space canvases in view.
  int graphicsDrawn() const { return drawn_; }
  int worldCanvasesDrawn() const { return worldCanvasesDrawn_; }
  void ResetCount() {
    drawn_ = 0;
    worldCanvasesDrawn_ = 0;
  }

 private:
  // Where a canvas's points go in its list: overlay lists are pixels from the top left, world
  // lists the root canvas's own plane with y pointing down.
  struct Space {
    bool overlay = true;
    float screenHeight = 0.0f;
    Matrix4x4 worldToCanvas;
    ImVec2 Map(const Vector3& world) const;
  };
  void PaintCanvas(Canvas& canvas, ImDrawList& list, const Space& space);
  void PaintTree(const Transform& t, ImDrawList& list, const Space& space);
  void PaintDrawn(Graphic& g, ImDrawList& list, const Space& space);
  static const RectTransform* MaskOf(const Transform& t);
  // The clip of the graphics at the current point of the walk, from the masks above it.
  void UpdateClip();
  bool ClipLeavesAnything(const ImDrawList& list, const Space& space) const;
  void PaintGraphic(Graphic& g, ImDrawList& list, const Space& space, ImVec2 offset,
                    const Color* overrideColor);
  void PaintImage(Image& image, ImDrawList& list, const ImVec2* corners, ImU32 colour);
  void PaintText(Text& text, ImDrawList& list, const ImVec2 corners[4], float unitsToList, ImU32 colour);

  UiRenderer& ui_;
  TextureLookup textures_;
  int drawn_ = 0;
  int worldCanvasesDrawn_ = 0;
  // Screen rectangles of the masks above the current point of the walk, the nearest last.
  std::vector<Rect> masks_;
  bool clipped_ = false;
  Rect clip_;
};

}  // namespace engine::sdl
