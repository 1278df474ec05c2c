#pragma once

#include <cstdint>
#include <functional>

#include "Classes.h"

// 0x00BBGGRR, as the original platform encodes an RGB colour.
using TColor = std::uint32_t;

constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}
constexpr std::uint8_t GetRValue(TColor c) { return c & 0xFF; }
constexpr std::uint8_t GetGValue(TColor c) { return (c >> 8) & 0xFF; }
constexpr std::uint8_t GetBValue(TColor c) { return (c >> 16) & 0xFF; }

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clAqua = RGB(0, 255, 255);
constexpr TColor clYellow = RGB(255, 255, 0);
// The classic three-dimensional control colours.
constexpr TColor clBtnFace = RGB(192, 192, 192);
constexpr TColor clBtnHighlight = RGB(255, 255, 255);
constexpr TColor clBtnShadow = RGB(128, 128, 128);

struct TPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Right and bottom are exclusive.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
};

enum TPenMode { pmCopy, pmNotXor };
enum TPenStyle { psSolid };

// The canvas reads its pen and brush at every figure it draws, so a change takes effect at
// the next one and carries over from one drawing surface to the next.
struct TPen {
  int Width = 1;
  TColor Color = clBlack;
  TPenMode Mode = pmCopy;
  TPenStyle Style = psSolid;
};

struct TBrush {
  TColor Color = clWhite;
};

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;
constexpr int DEFAULT_CHARSET = 1;

// A negative height is the character height in pixels without internal leading.
struct TFont {
  String Name = "MS Sans Serif";
  int Height = -11;
  TColor Color = clBlack;
  int Charset = DEFAULT_CHARSET;
  TFontStyles Style = 0;
};

namespace velmora::platform {

// Where a canvas's figures land: the window's pixels, or a recording in tests.
class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;
  virtual void Line(TPoint from, TPoint to, const TPen& pen) = 0;
  virtual void Ellipse(const TRect& box, const TPen& pen, const TBrush& brush) = 0;
};

}  // namespace velmora::platform

class TCanvas final : public TObject {
 public:
  using DrawingSurface = velmora::platform::DrawingSurface;
  // Asked for a surface whenever the canvas draws without one (outside a paint).
  using SurfaceSource = std::function<DrawingSurface&()>;
  explicit TCanvas(SurfaceSource outsidePaint);

  TPen* const Pen = &pen_;
  TBrush* const Brush = &brush_;

  void MoveTo(int X, int Y);
  void LineTo(int X, int Y);
  void Ellipse(int X1, int Y1, int X2, int Y2);

  // The platform hands the canvas the surface of a paint, and takes it back after.
  void SetSurface(DrawingSurface* surface) { surface_ = surface; }
  // Sees every figure too, wherever it is drawn.
  void SetObserver(DrawingSurface* observer) { observer_ = observer; }

 private:
  DrawingSurface& Target();

  TPen pen_;
  TBrush brush_;
  TPoint penPos_;
  SurfaceSource outsidePaint_;
  DrawingSurface* surface_ = nullptr;
  DrawingSurface* observer_ = nullptr;
};
