#include <algorithm>

#include "BackendFixture.h"
#include "ExtCtrls.h"

namespace {

int Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  int count = 0;
  for (std::size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
  return count;
}

TEST_F(BackendTest, ClientAreaHasTheSizeAskedForInsideAFixedFrame) {
  RECT client{};
  GetClientRect(Window(), &client);
  EXPECT_EQ(client.right, 200);
  EXPECT_EQ(client.bottom, 150);
  const LONG style = GetWindowLongW(Window(), GWL_STYLE);
  EXPECT_FALSE(style & WS_THICKFRAME);
  EXPECT_TRUE(style & WS_MAXIMIZEBOX);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_TRUE(style & WS_CLIPCHILDREN);
}

// Drawn outside a paint, a not-xor line shows NOT(pen XOR ground), and drawn again leaves every
// pixel as it was, across a copy-mode figure too.
TEST_F(BackendTest, NotXorDrawnTwiceLeavesThePixelsAsTheyWere) {
  TCanvas& canvas = *form->Canvas;
  canvas.Pen->Width = 10;
  canvas.Pen->Color = clWhite;
  canvas.Brush->Color = clWhite;
  canvas.Ellipse(90, 60, 110, 80);
  Settle();
  const std::vector<std::uint32_t> before = Pixels();
  EXPECT_EQ(At(before, 100, 70), kWhite);

  canvas.Pen->Width = 2;
  canvas.Pen->Color = clBlue;
  canvas.Pen->Mode = pmNotXor;
  const auto draw = [&] {
    canvas.MoveTo(10, 70);
    canvas.LineTo(190, 70);
  };
  draw();
  const std::vector<std::uint32_t> once = Pixels();
  EXPECT_EQ(At(once, 40, 70), kYellow) << "not-xor blue on black";
  EXPECT_EQ(At(once, 100, 70), kBlue) << "not-xor blue on white";
  EXPECT_GT(Differing(before, once), 300);
  draw();
  EXPECT_EQ(Differing(before, Pixels()), 0);
}

// Before a paint the region to repaint takes the form's colour; the paint's figures and those
// drawn outside a paint pass beneath the controls and never cover them.
TEST_F(BackendTest, APaintFillsItsRegionWithTheFormsColourAndLeavesTheControlsOut) {
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  panel->Left = 50;
  panel->Top = 40;
  panel->Width = 100;
  panel->Height = 30;
  panel->Caption = "";
  form->Color = RGB(255, 0, 0);
  form->OnPaint = [this](TObject*) {
    form->Canvas->Pen->Width = 6;
    form->Canvas->Pen->Color = clWhite;
    form->Canvas->Pen->Mode = pmCopy;
    form->Canvas->MoveTo(0, 55);
    form->Canvas->LineTo(200, 55);
  };
  form->Invalidate();
  Settle();
  const std::uint32_t face = [] {
    const COLORREF c = GetSysColor(COLOR_BTNFACE);
    return static_cast<std::uint32_t>(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c);
  }();
  std::vector<std::uint32_t> pixels = Pixels();
  EXPECT_EQ(At(pixels, 10, 120), kRed) << "the ground";
  EXPECT_EQ(At(pixels, 20, 55), kWhite) << "the line beside the panel";
  EXPECT_EQ(At(pixels, 100, 55), face) << "the panel's face under the line";

  form->Canvas->Pen->Color = clBlue;
  form->Canvas->MoveTo(100, 0);
  form->Canvas->LineTo(100, 150);
  pixels = Pixels();
  EXPECT_EQ(At(pixels, 100, 20), kBlue) << "drawn outside a paint, above the panel";
  EXPECT_EQ(At(pixels, 100, 45), face) << "drawn outside a paint, across the panel";

  // Hidden, the panel is the form's to paint again.
  panel->Visible = false;
  Settle();
  pixels = Pixels();
  EXPECT_EQ(At(pixels, 100, 55), kWhite);
  EXPECT_EQ(At(pixels, 100, 45), kRed);
}

}  // namespace

namespace {

// The fixed frame can still be maximised: the form then has the larger client area, told
// through its resize event, and restoring gives the old one back.
TEST_F(BackendTest, AMaximisedFixedFrameGivesTheFormTheLargerClientArea) {
  std::vector<std::pair<int, int>> resized;
  form->OnResize = [&](TObject*) { resized.emplace_back(form->ClientWidth, form->ClientHeight); };
  ShowWindow(Window(), SW_MAXIMIZE);
  Settle();
  RECT client{};
  GetClientRect(Window(), &client);
  // Debian 13's Wine (10) leaves maximising to the window manager, and gives a window without
  // a sizing border a least size equal to its greatest, which openbox keeps to.
  if (client.right == 200 && client.bottom == 150)
    GTEST_SKIP() << "the window manager kept the window's size";
  ASSERT_FALSE(resized.empty());
  EXPECT_GT(resized.back().first, 200);
  EXPECT_EQ(resized.back(), (std::pair<int, int>(client.right, client.bottom)));
  ShowWindow(Window(), SW_RESTORE);
  Settle();
  EXPECT_EQ(resized.back(), (std::pair<int, int>(200, 150)));
}

}  // namespace

namespace {

// Moved to a screen of twice the resolution, the window draws each logical pixel as 2 x 2:
// its client area, its controls' places and its figures follow, and the form's sizes stay.
TEST_F(BackendTest, OnAScreenOfTwiceTheResolutionEachPixelIsDrawnTwiceAsLarge) {
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  panel->Left = 50;
  panel->Top = 40;
  panel->Width = 100;
  panel->Height = 30;
  RECT suggested{0, 0, 0, 0};
  SendMessageW(Window(), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
  Settle();
  RECT client{};
  GetClientRect(Window(), &client);
  EXPECT_EQ(client.right, 400);
  EXPECT_EQ(client.bottom, 300);
  EXPECT_EQ(form->ClientWidth, 200);
  EXPECT_EQ(form->ClientHeight, 150);
  RECT placed{};
  const HWND panelWindow = GetWindow(Window(), GW_CHILD);
  GetWindowRect(panelWindow, &placed);
  MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&placed), 2);
  EXPECT_EQ(placed.left, 100);
  EXPECT_EQ(placed.top, 80);
  EXPECT_EQ(placed.right - placed.left, 200);

  // A line covers the device rows of the rows it covers at 1x: 1 pixel wide, row 120 alone;
  // 2 pixels wide, rows 119 and 120.
  const auto rowsCovered = [this](int width, int y) {
    form->Canvas->Pen->Width = width;
    form->Canvas->Pen->Color = clWhite;
    form->Canvas->MoveTo(10, y);
    form->Canvas->LineTo(30, y);
    std::vector<int> rows;
    HDC dc = GetDC(Window());
    for (int row = 2 * y - 6; row < 2 * y + 6; ++row)
      if (GetPixel(dc, 40, row) == RGB(255, 255, 255)) rows.push_back(row);
    ReleaseDC(Window(), dc);
    return rows;
  };
  EXPECT_EQ(rowsCovered(1, 120), (std::vector<int>{240, 241}));
  EXPECT_EQ(rowsCovered(2, 130), (std::vector<int>{258, 259, 260, 261}));
}

}  // namespace
