#include "engine/sdl/CanvasPainter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Sprite.h"
#include "engine/sdl/UiRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace engine::sdl {

namespace {

Matrix4x4 LocalToWorld(const Transform* t) {
  Matrix4x4 m;
  for (; t; t = t->parent()) m = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale()) * m;
  return m;
}

ImU32 ToImColor(Color c) {
  auto b = [](float v) { return static_cast<int>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
  return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a));
}

ImVec2 Lerp(ImVec2 a, ImVec2 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// A point of the quad (bottom left, top left, top right, bottom right) at fractions (u, v)
// of its width and height, v counted upwards.
ImVec2 At(const ImVec2 c[4], float u, float v) {
  return Lerp(Lerp(c[0], c[3], u), Lerp(c[1], c[2], u), v);
}

// Whether a world list could leave a pixel, `toClip` taking its points to clip space: false
// only when the rectangle round all its points lies wholly beyond one side of the view
// volume. That holds for every point between them too, in front of the camera or behind it,
// since clip space is a linear image of the list's plane. The margin keeps what only
// rounding would put outside.
bool MayShow(const ImDrawList& list, const Matrix4x4& toClip) {
  if (list.VtxBuffer.empty()) return false;
  ImVec2 mn, mx;
  UiRenderer::VertexBounds(list, 0, static_cast<unsigned>(list.VtxBuffer.Size - 1), mn, mx);
  const UiRenderer::ClipCorners clip = UiRenderer::CornersInClip(mn, mx, toClip.m.data());
  for (std::size_t axis = 0; axis < 3; ++axis)
    for (float side : {1.0f, -1.0f}) {
      bool allOutside = true;
      for (std::size_t i = 0; i < 4 && allOutside; ++i) {
        float w = clip[i][3], c = clip[i][axis];
        allOutside = w + side * c < -1e-4f * (std::abs(w) + std::abs(c));
      }
      if (allOutside) return false;
    }
  return true;
}

bool IsOverlay(const Canvas& c) {
  return c.renderMode == RenderMode::ScreenSpaceOverlay ||
         (c.renderMode == RenderMode::ScreenSpaceCamera && !c.worldCamera);
}

// Where the ray from `centre` at `degrees` leaves the unit square.
Vector2 SquareExit(Vector2 centre, float degrees) {
  float a = degrees * Mathf::Deg2Rad;
  float dx = std::cos(a), dy = std::sin(a);
  float t = FLT_MAX;
  if (dx > 1e-6f) t = std::min(t, (1.0f - centre.x) / dx);
  if (dx < -1e-6f) t = std::min(t, -centre.x / dx);
  if (dy > 1e-6f) t = std::min(t, (1.0f - centre.y) / dy);
  if (dy < -1e-6f) t = std::min(t, -centre.y / dy);
  if (t == FLT_MAX) t = 0.0f;
  return {centre.x + dx * t, centre.y + dy * t};
}

// The centre of a radial fill and its sweep, in degrees counter-clockwise from +x.
void RadialSweep(FillMethod method, int origin, bool clockwise, float amount, Vector2& centre, float& start,
                 float& sweep) {
  origin = ((origin % 4) + 4) % 4;
  if (method == FillMethod::Radial360) {
    static constexpr float kStart[4] = {270.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    centre = {0.5f, 0.5f};
    start = kStart[origin];
    sweep = (clockwise ? -360.0f : 360.0f) * amount;
    return;
  }
  float range = method == FillMethod::Radial180 ? 180.0f : 90.0f;
  float lowest;
  if (method == FillMethod::Radial180) {
    static constexpr Vector2 kCentre[4] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
    static constexpr float kLowest[4] = {0.0f, -90.0f, 180.0f, 90.0f};
    centre = kCentre[origin];
    lowest = kLowest[origin];
  } else {
    static constexpr Vector2 kCentre[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    static constexpr float kLowest[4] = {0.0f, -90.0f, 180.0f, 90.0f};
    centre = kCentre[origin];
    lowest = kLowest[origin];
  }
  start = clockwise ? lowest + range : lowest;
  sweep = (clockwise ? -range : range) * amount;
}

}  // namespace

ImVec2 CanvasPainter::Space::Map(const Vector3& world) const {
  if (overlay) return {world.x, screenHeight - world.y};
  Vector3 p = worldToCanvas.MultiplyPoint3x4(world);
  return {p.x, -p.y};
}

void CanvasPainter::PaintWorldCanvases(const Camera* camera, const Matrix4x4& viewProjection) {
  if (!camera) return;
  for (Canvas* c : Canvas::SortedRootCanvases()) {
    if (IsOverlay(*c) || c->eventCamera() != camera) continue;
    Matrix4x4 canvasToWorld = LocalToWorld(c->transform());
    Space space;
    space.overlay = false;
    space.worldToCanvas = canvasToWorld.inverse();
    ImDrawList& list = ui_.NewWorldList();
    const int before = drawn_;
    PaintCanvas(*c, list, space);
    Matrix4x4 toClip = viewProjection * canvasToWorld * Matrix4x4::Scale({1.0f, -1.0f, 1.0f});
    // The tall, narrow view sees a small part of the shop: the labels elsewhere need not
    // reach the GL.
    if (!MayShow(list, toClip)) {
      drawn_ = before;
      continue;
    }
    ++worldCanvasesDrawn_;
    ui_.AddWorldList(list, toClip);
  }
  ui_.DrawWorldLists();
}

void CanvasPainter::PaintOverlayCanvases(int screenHeight) {
  Space space;
  space.overlay = true;
  space.screenHeight = static_cast<float>(screenHeight);
  for (Canvas* c : Canvas::SortedRootCanvases())
    if (IsOverlay(*c)) PaintCanvas(*c, ui_.screenList(), space);
}

void CanvasPainter::PaintCanvas(Canvas& canvas, ImDrawList& list, const Space& space) {
  masks_.clear();
  // Masks above the canvas clip it too; the nearest goes last.
  if (space.overlay)
    for (const Transform* p = canvas.transform()->parent(); p; p = p->parent())
      if (const RectTransform* mask = MaskOf(*p))
        masks_.insert(masks_.begin(), Graphic::MaskRect(*mask, nullptr));
  UpdateClip();
  PaintTree(*canvas.transform(), list, space);
}

// The mask a RectMask2D makes of an element, as Graphic::ClipRect finds it.
const RectTransform* CanvasPainter::MaskOf(const Transform& t) {
  auto* m = t.gameObject()->GetComponent<RectMask2D>();
  return m && m->enabled() ? ComponentCast<const RectTransform>(&t) : nullptr;
}

void CanvasPainter::UpdateClip() {
  clipped_ = false;
  for (auto it = masks_.rbegin(); it != masks_.rend(); ++it) Graphic::ClipTo(clip_, clipped_, *it);
}

// The graphics in the order Canvas::graphics lists them (each object's own, then its
// children's), each with the clip Graphic::ClipRect gives it: the walk carries the masks
// down instead of every graphic looking up for them.
void CanvasPainter::PaintTree(const Transform& t, ImDrawList& list, const Space& space) {
  GameObject* go = t.gameObject();
  if (!go->activeInHierarchy()) return;
  const auto& components = go->components();
  for (const auto& c : components) {
    if (!c->IsAlive()) continue;
    if (auto* canvas = ComponentCast<Canvas>(c.get()); canvas && !canvas->enabled()) return;
  }
  for (const auto& c : components)
    if (auto* g = ComponentCast<Graphic>(c.get()); g && g->IsAlive() && g->enabled() && g->rectTransform())
      PaintDrawn(*g, list, space);
  const RectTransform* mask = space.overlay ? MaskOf(t) : nullptr;
  if (mask) {
    masks_.push_back(Graphic::MaskRect(*mask, nullptr));
    UpdateClip();
  }
  // Below a mask that leaves nothing on screen (a list scrolled out of its window, a window
  // folded shut), no graphic could leave a pixel.
  if (!mask || ClipLeavesAnything(list, space))
    for (const Transform* child : t.children()) PaintTree(*child, list, space);
  if (mask) {
    masks_.pop_back();
    UpdateClip();
  }
}

bool CanvasPainter::ClipLeavesAnything(const ImDrawList& list, const Space& space) const {
  // As the list intersects a pushed rectangle with its own.
  ImVec2 mn = list.GetClipRectMin(), mx = list.GetClipRectMax();
  float x0 = std::max(clip_.xMin(), mn.x), x1 = std::min(clip_.xMax(), mx.x);
  float y0 = std::max(space.screenHeight - clip_.yMax(), mn.y),
        y1 = std::min(space.screenHeight - clip_.yMin(), mx.y);
  return x1 > x0 && y1 > y0;
}

void CanvasPainter::PaintDrawn(Graphic& g, ImDrawList& list, const Space& space) {
  if (clipped_) {
    if (!ClipLeavesAnything(list, space)) return;
    list.PushClipRect(ImVec2(clip_.xMin(), space.screenHeight - clip_.yMax()),
                      ImVec2(clip_.xMax(), space.screenHeight - clip_.yMin()), true);
  }
  // Effects first, so the graphic lies on top of its shadow or outline.
  for (const auto& comp : g.gameObject()->components()) {
    auto* fx = ComponentCast<Shadow>(comp.get());
    if (!fx || !fx->isActiveAndEnabled()) continue;
    Color col = fx->effectColor();
    if (fx->useGraphicAlpha()) col.a *= g.drawColor().a;
    // Effect distances are canvas units; scale them like the graphic's own rectangle.
    auto corners = g.worldCorners();
    ImVec2 a = space.Map(corners[0]), b = space.Map(corners[3]);
    float width = g.rectTransform()->rect().width;
    float k = width > 1e-5f ? std::hypot(b.x - a.x, b.y - a.y) / width : 1.0f;
    Vector2 d = fx->effectDistance();
    if (fx->isOutline()) {
      for (Vector2 s : {Vector2{1, 1}, Vector2{-1, 1}, Vector2{1, -1}, Vector2{-1, -1}})
        PaintGraphic(g, list, space, ImVec2(d.x * s.x * k, -d.y * s.y * k), &col);
    } else {
      PaintGraphic(g, list, space, ImVec2(d.x * k, -d.y * k), &col);
    }
  }
  PaintGraphic(g, list, space, ImVec2(0, 0), nullptr);
  if (clipped_) list.PopClipRect();
}

void CanvasPainter::PaintGraphic(Graphic& g, ImDrawList& list, const Space& space, ImVec2 offset,
                                 const Color* overrideColor) {
  auto world = g.worldCorners();
  ImVec2 corners[4];
  for (int i = 0; i < 4; ++i) {
    ImVec2 p = space.Map(world[static_cast<std::size_t>(i)]);
    corners[i] = ImVec2(p.x + offset.x, p.y + offset.y);
  }
  ImU32 colour = ToImColor(overrideColor ? *overrideColor : g.drawColor());
  ++drawn_;
  // Wholly transparent graphics (touch areas, faded panels) would leave every pixel as it was,
  // after the GL had blended each one.
  if ((colour & IM_COL32_A_MASK) == 0) return;
  if (auto* image = ComponentCast<Image>(&g)) {
    PaintImage(*image, list, corners, colour);
  } else if (auto* text = ComponentCast<Text>(&g)) {
    float width = g.rectTransform() ? g.rectTransform()->rect().width : 0.0f;
    float height = g.rectTransform() ? g.rectTransform()->rect().height : 0.0f;
    float k = 1.0f;
    if (width > 1e-5f)
      k = std::hypot(corners[3].x - corners[0].x, corners[3].y - corners[0].y) / width;
    else if (height > 1e-5f)
      k = std::hypot(corners[1].x - corners[0].x, corners[1].y - corners[0].y) / height;
    PaintText(*text, list, corners, k, colour);
  } else {
    // Any other graphic is its coloured rectangle.
    list.AddQuadFilled(corners[0], corners[1], corners[2], corners[3], colour);
  }
}

void CanvasPainter::PaintImage(Image& image, ImDrawList& list, const ImVec2* corners, ImU32 colour) {
  GLuint tex = textures_ ? textures_(image.sprite()) : 0;
  ImTextureID id = tex ? UiRenderer::TextureId(tex) : ImGui::GetIO().Fonts->TexID;
  ImVec2 white = ImGui::GetFontTexUvWhitePixel();
  auto uvAt = [&](float u, float v) { return tex ? ImVec2(u, 1.0f - v) : white; };

  ImVec2 fitted[4];
  const Sprite* sprite = image.spriteAs<Sprite>();
  if (image.preserveAspect() && sprite && sprite->width() > 0 && sprite->height() > 0) {
    // The sprite keeps its shape, centred in the rectangle.
    float rw = std::hypot(corners[3].x - corners[0].x, corners[3].y - corners[0].y);
    float rh = std::hypot(corners[1].x - corners[0].x, corners[1].y - corners[0].y);
    float sa = static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
    float fu = 1.0f, fv = 1.0f;
    if (rh > 0 && rw / rh > sa)
      fu = sa * rh / rw;
    else if (rh > 0)
      fv = rw / (sa * rh);
    float a0 = (1 - fu) * 0.5f, a1 = 1 - a0, b0 = (1 - fv) * 0.5f, b1 = 1 - b0;
    fitted[0] = At(corners, a0, b0);
    fitted[1] = At(corners, a0, b1);
    fitted[2] = At(corners, a1, b1);
    fitted[3] = At(corners, a1, b0);
    corners = fitted;
  }

  // The part of the rectangle shown, as fractions of it.
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  bool filled = image.type() == ImageType::Filled;
  FillMethod method = image.fillMethod();
  if (filled && (method == FillMethod::Horizontal || method == FillMethod::Vertical)) {
    Rect full = image.rectTransform() ? image.rectTransform()->rect() : Rect{};
    Rect part = image.filledLocalRect();
    if (full.width > 0 && full.height > 0) {
      u0 = (part.xMin() - full.xMin()) / full.width;
      u1 = (part.xMax() - full.xMin()) / full.width;
      v0 = (part.yMin() - full.yMin()) / full.height;
      v1 = (part.yMax() - full.yMin()) / full.height;
    }
    if (u1 <= u0 || v1 <= v0) return;
  }
  list.PushTextureID(id);
  if (filled && method != FillMethod::Horizontal && method != FillMethod::Vertical) {
    float amount = image.fillAmount();
    if (amount <= 0.0f) {
      list.PopTextureID();
      return;
    }
    Vector2 centre;
    float start = 0, sweep = 0;
    RadialSweep(method, image.fillOrigin(), image.fillClockwise(), amount, centre, start, sweep);
    // Break the sweep at the square's corners so every slice meets one straight edge.
    std::vector<float> angles{start, start + sweep};
    for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
      Vector2 d = corner - centre;
      if (d.sqrMagnitude() < 1e-8f) continue;
      float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
      for (float k : {-720.0f, -360.0f, 0.0f, 360.0f, 720.0f}) {
        float t = (a + k - start) / sweep;
        if (t > 1e-4f && t < 1.0f - 1e-4f) angles.push_back(a + k);
      }
    }
    std::sort(angles.begin(), angles.end(),
              [&](float x, float y) { return (x - start) / sweep < (y - start) / sweep; });
    std::size_t slices = angles.size() - 1;
    list.PrimReserve(static_cast<int>(slices * 3), static_cast<int>(slices * 3));
    for (std::size_t i = 0; i < slices; ++i) {
      Vector2 p0 = SquareExit(centre, angles[i]), p1 = SquareExit(centre, angles[i + 1]);
      auto idx = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
      for (Vector2 q : {centre, p0, p1}) list.PrimWriteVtx(At(corners, q.x, q.y), uvAt(q.x, q.y), colour);
      list.PrimWriteIdx(idx);
      list.PrimWriteIdx(static_cast<ImDrawIdx>(idx + 1));
      list.PrimWriteIdx(static_cast<ImDrawIdx>(idx + 2));
    }
  } else {
    list.PrimReserve(6, 4);
    auto idx = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
    list.PrimWriteVtx(At(corners, u0, v0), uvAt(u0, v0), colour);
    list.PrimWriteVtx(At(corners, u0, v1), uvAt(u0, v1), colour);
    list.PrimWriteVtx(At(corners, u1, v1), uvAt(u1, v1), colour);
    list.PrimWriteVtx(At(corners, u1, v0), uvAt(u1, v0), colour);
    for (int k : {0, 1, 2, 0, 2, 3}) list.PrimWriteIdx(static_cast<ImDrawIdx>(idx + k));
  }
  list.PopTextureID();
}

void CanvasPainter::PaintText(Text& text, ImDrawList& list, const ImVec2 corners[4], float unitsToList,
                              ImU32 colour) {
  const std::string& s = text.text();
  if (s.empty() || text.fontSize() <= 0) return;
  float size = static_cast<float>(text.fontSize()) * unitsToList;
  if (size < 1.0f) return;
  // World lists are in canvas units and get scaled by the camera; their text is baked at the
  // size it appears on screen where that's known, else at the larger size.
  ImFont* font = ui_.FontFor(size);
  float minX = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  float maxX = std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  float minY = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  float maxY = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  float wrap = std::max(maxX - minX, 1.0f);

  struct Line {
    const char* begin;
    const char* end;
    float width;
  };
  std::vector<Line> lines;
  const char* p = s.data();
  const char* end = s.data() + s.size();
  float scale = size / font->FontSize;
  while (p < end) {
    const char* nl = std::find(p, end, '\n');
    const char* lineEnd = font->CalcWordWrapPositionA(scale, p, nl, wrap);
    if (lineEnd <= p) lineEnd = std::min(p + 1, nl == p ? p + 1 : nl);
    const char* visibleEnd = lineEnd;
    while (visibleEnd > p && (visibleEnd[-1] == ' ' || visibleEnd[-1] == '\t')) --visibleEnd;
    float w = font->CalcTextSizeA(size, FLT_MAX, 0.0f, p, visibleEnd).x;
    lines.push_back({p, visibleEnd, w});
    p = lineEnd;
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    if (p < end && *p == '\n') {
      ++p;
      if (p == end) lines.push_back({p, p, 0.0f});
    }
  }
  int a = static_cast<int>(text.alignment());
  int column = a % 3, row = a / 3;  // left/centre/right, upper/middle/lower
  float blockHeight = size * static_cast<float>(lines.size());
  float y = row == 0 ? minY : row == 1 ? (minY + maxY - blockHeight) * 0.5f : maxY - blockHeight;
  for (const Line& l : lines) {
    float x = column == 0 ? minX : column == 1 ? (minX + maxX - l.width) * 0.5f : maxX - l.width;
    if (l.end > l.begin) list.AddText(font, size, ImVec2(x, y), colour, l.begin, l.end);
    y += size;
  }
}

}  // namespace engine::sdl
