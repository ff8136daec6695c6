// What a person sees of the message boxes titled TITLE, read from their
// windows by another process, one line each, in UTF-8:
//   box <tab> LEFT TOP WIDTH HEIGHT           its window, on the screen
//   icon <tab> LEFT TOP WIDTH HEIGHT          where its icon is drawn
//   text <tab> MESSAGE <tab> LEFT TOP WIDTH HEIGHT   the message and where it is drawn
//   button <tab> CAPTION                      each push button, in order
// and "none" when no such box is up.
// Usage: message_box_reader TITLE
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(size > 0 ? size - 1 : 0, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = L"";
  GetClassNameW(window, name, 64);
  return name;
}

struct Search {
  std::wstring title;
  std::vector<HWND> boxes;
};

BOOL CALLBACK AddBox(HWND window, LPARAM search_address) {
  auto& search = *reinterpret_cast<Search*>(search_address);
  if (IsWindowVisible(window) && ClassOf(window) == L"#32770" && TextOf(window) == search.title)
    search.boxes.push_back(window);
  return TRUE;
}

BOOL CALLBACK PrintPart(HWND child, LPARAM) {
  if (!IsWindowVisible(child)) return TRUE;
  RECT r;
  GetWindowRect(child, &r);
  const std::wstring kind = ClassOf(child);
  const LONG style = GetWindowLongW(child, GWL_STYLE);
  if (kind == L"Static" && (style & SS_TYPEMASK) == SS_ICON) {
    // Where it is: its pixels are the screen's to read (an icon of another
    // process draws nothing here).
    std::printf("icon\t%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
  } else if (kind == L"Static" && !TextOf(child).empty()) {
    std::printf("text\t%s\t%ld %ld %ld %ld\n", Utf8(TextOf(child)).c_str(), r.left, r.top, r.right - r.left,
                r.bottom - r.top);
  } else if (kind == L"Button") {
    std::printf("button\t%s\n", Utf8(TextOf(child)).c_str());
  }
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: message_box_reader TITLE\n");
    return 2;
  }
  Search search{argv[1], {}};
  EnumWindows(AddBox, reinterpret_cast<LPARAM>(&search));
  if (search.boxes.empty()) std::printf("none\n");
  for (HWND box : search.boxes) {
    RECT r;
    GetWindowRect(box, &r);
    std::printf("box\t%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
    EnumChildWindows(box, PrintPart, 0);
  }
  return 0;
}
