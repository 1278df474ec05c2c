/*
 * Sets up and takes down a real window for each test. The constructor installs the loop for
 * messages and message boxes before it makes the application and the form, and the destructor
 * undoes this in reverse. A test draws or changes the form, calls Settle so that pending paints
 * are done, then takes a snapshot with Pixels and looks up single points with At.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FormFrame.h"
#include "Forms.h"
#include "Win32Backend.h"
#include "Win32MessageLoop.h"

using velmora::platform::FormFrame;
using velmora::platform::FrameOf;
using velmora::platform::MessageBoxOutput;
using velmora::platform::MessageLoop;
using velmora::platform::Win32Backend;
using velmora::platform::Win32MessageLoop;

// The real backend and loop, and a shown form of 200 x 150 on black, whose pixels tests read
// back from the window through GDI.
class BackendTest : public testing::Test {
 protected:
  BackendTest() {
    MessageLoop::Install(&loop);
    MessageBoxOutput::Install(&loop);
    application = std::make_unique<TApplication>();
    Application = application.get();
    // Given the application as owner; the fixture never deletes the form itself.
    form = new TForm(application.get());
    form->BorderStyle = bsSingle;
    form->Color = clBlack;
    form->ClientWidth = 200;
    form->ClientHeight = 150;
    form->Show();
    Settle();
  }
  // The application goes while the loop is still installed.
  ~BackendTest() override {
    Application = nullptr;
    application.reset();
    MessageBoxOutput::Install(nullptr);
    MessageLoop::Install(nullptr);
  }

  HWND Window() const { return FrameOf(form->Window()).Handle(); }

  // Serves every message waiting, paints included, until none is left.
  void Settle() {
    // Twenty rounds with a pause of 10 ms, at least about 200 ms in all, so messages that arrive
    // after the queue first runs empty are served too.
    for (int round = 0; round < 20; ++round) {
      MSG message{};
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
      GdiFlush();
      Sleep(10);
    }
  }

  // The client area's pixels as 0x00RRGGBB, row by row, read from the window's own context.
  std::vector<std::uint32_t> Pixels() const {
    const int width = form->ClientWidth, height = form->ClientHeight;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first, as At expects. Rows of 32-bit pixels need no
    // padding, so the data is one unbroken block.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC screen = GetDC(Window());
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    // GDI may batch calls; the copy must be finished before the bitmap's memory is read directly.
    GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    // Copied out because the memory goes with the bitmap.
    std::vector<std::uint32_t> pixels(first, first + width * height);
    for (std::uint32_t& p : pixels) p &= 0xFFFFFF;
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(Window(), screen);
    return pixels;
  }

  // In a form 200 wide, (100, 70) is element 14100. Neither coordinate is checked against the
  // range.
  std::uint32_t At(const std::vector<std::uint32_t>& pixels, int x, int y) const {
    return pixels[static_cast<std::size_t>(y * form->ClientWidth + x)];
  }

  // Red is the high byte here, the reverse of a COLORREF.
  static constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kBlue = 0x0000FF,
                                 kYellow = 0xFFFF00, kRed = 0xFF0000;

  Win32Backend backend;
  Win32MessageLoop loop;
  std::unique_ptr<TApplication> application;
  TForm* form = nullptr;
};
