// The close button: a BUTTON with an image list cut from the glyph strip,
// its own glyph when disabled.
#include "platform/bit_btn.h"

#include "wide_text.h"
#include "runtime/exceptions.h"
#include "runtime/scaling.h"

#include <windows.h>
#include <commctrl.h>

#include <array>

namespace {

// The button's six states in the order of its image list: normal, hot,
// pressed, disabled, defaulted, stylus-hot. Only disabled has its own glyph.
constexpr std::array<int, 6> GlyphForState{0, 0, 0, 1, 0, 0};

}  // namespace

TBitBtn::~TBitBtn() {
  if (images_) ImageList_Destroy(images_);
}

void TBitBtn::Create(HWND parent, const ControlPlace& place, int id, const std::string& glyph, int glyph_count,
                     int design_dpi, int dpi) {
  TButton::Create(parent, place, id, nullptr, "");

  auto* strip = static_cast<HBITMAP>(
      LoadImageW(GetModuleHandleW(nullptr), WideFromUtf8(glyph).c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (!strip) throw EResNotFound("Resource " + glyph + " not found");
  BITMAP info;
  GetObjectW(strip, sizeof info, &info);
  const int width = info.bmWidth / glyph_count, height = info.bmHeight;
  const int scaled_width = ScaleLength(width, design_dpi, dpi), scaled_height = ScaleLength(height, design_dpi, dpi);

  // One image per state, each pixel repeated or dropped as the scale asks.
  HDC screen = GetDC(nullptr);
  HDC source = CreateCompatibleDC(screen), target = CreateCompatibleDC(screen);
  HBITMAP states = CreateCompatibleBitmap(screen, scaled_width * static_cast<int>(GlyphForState.size()), scaled_height);
  HGDIOBJ old_source = SelectObject(source, strip), old_target = SelectObject(target, states);
  // Blended pixels at the glyph's edges would no longer equal the transparent colour, and the mask
  // would miss them.
  SetStretchBltMode(target, COLORONCOLOR);
  for (std::size_t state = 0; state < GlyphForState.size(); ++state) {
    // With a one-glyph strip the disabled state's index 1 is out of range, so it shows glyph 0.
    const int index = GlyphForState[state] < glyph_count ? GlyphForState[state] : 0;
    StretchBlt(target, static_cast<int>(state) * scaled_width, 0, scaled_width, scaled_height, source, index * width, 0,
               width, height, SRCCOPY);
  }
  // Read while the strip is still selected into source.
  const COLORREF transparent = GetPixel(source, 0, height - 1);
  SelectObject(source, old_source);
  SelectObject(target, old_target);
  DeleteDC(source);
  DeleteDC(target);
  ReleaseDC(nullptr, screen);
  DeleteObject(strip);

  images_ = ImageList_Create(scaled_width, scaled_height, ILC_COLOR24 | ILC_MASK,
                             static_cast<int>(GlyphForState.size()), 0);
  // The list copies the pixels, cutting them into images scaled_width wide, so the bitmap can go
  // afterwards.
  ImageList_AddMasked(images_, states, transparent);
  DeleteObject(states);

  BUTTON_IMAGELIST list{};
  list.himl = images_;
  list.uAlign = BUTTON_IMAGELIST_ALIGN_CENTER;
  SendMessageW(Handle(), BCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(&list));
}
