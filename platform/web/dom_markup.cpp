// The page's side as the site build sees it: the program, run under node
// when its site is made, builds its form here instead of in a page, and the
// form as it is when first shown is written out as markup (form.html) and
// its places as a style sheet (form.css), both for the site's index.html.
// The page then shows the form with its first paint, and the program, once
// loaded, takes over these same elements. A program that fails to start
// shows no form and writes nothing.
#include "dom.h"
#include "runtime/count_shown.h"

#include <emscripten.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace {

// The script's path the page would give, from the build's environment.
EM_JS(char*, js_script_path, (), {
  const path = process.env.PROJECT1_SCRIPT_PATH || "";
  const size = lengthBytesUTF8(path) + 1;
  const copy = _malloc(size);
  stringToUTF8(path, copy, size);
  return copy;
});

struct Element {
  std::string kind;
  int x, y, width, height;
  std::string text;
  int tab_order;
  std::string label;
  bool enabled = true;
  bool spin = false;
  int minimum = 0, maximum = 0;
  std::optional<bool> pressed = {};  // a toggle's
};

struct Page {
  std::string title;
  int width = 0, height = 0;
  int canvas_width = 0, canvas_height = 0;
  std::string caption, language;
  std::map<int, Element> elements;  // by id
} page;

std::string Escaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::string Attribute(const std::string& name, const std::string& value) {
  return " " + name + "=\"" + Escaped(value) + "\"";
}

std::string ControlMarkup(int id, const Element& e, bool first) {
  const std::string common = Attribute("id", "control-" + std::to_string(id)) + (e.enabled ? "" : " disabled");
  if (e.kind == "edit") {
    std::string markup = "<input" + common + " class=\"control\" type=\"text\"" + Attribute("value", e.text) +
                         " autocomplete=\"off\" spellcheck=\"false\" inputmode=\"numeric\"";
    if (!e.label.empty()) markup += Attribute("aria-label", e.label);
    if (e.spin) {
      markup += " role=\"spinbutton\"" + Attribute("aria-valuemin", std::to_string(e.minimum)) +
                Attribute("aria-valuemax", std::to_string(e.maximum));
      // As spin_button.js tells it: the count, when the text shows one
      // within the bounds, and the text.
      if (const auto count = CountShown(e.text, e.minimum, e.maximum))
        markup += Attribute("aria-valuenow", std::to_string(*count));
      markup += Attribute("aria-valuetext", e.text);
    }
    return markup + (first ? " autofocus>" : ">");
  }
  if (e.kind == "updown") {
    // Its arrows are drawn by the style sheet; to assistive technology they
    // are the field's increment and decrement, so they are left out here.
    return "<div" + common + " class=\"control updown\" aria-hidden=\"true\">" +
           "<button type=\"button\" class=\"up\" tabindex=\"-1\"></button>" +
           "<button type=\"button\" class=\"down\" tabindex=\"-1\"></button></div>";
  }
  if (e.kind == "bitbtn") {
    // The glyph's halves are the site's files GLYPH-0.png and GLYPH-1.png.
    const std::string half = e.text + (e.enabled ? "-0" : "-1");
    return "<button" + common + " class=\"control glyph\" type=\"button\"" +
           (e.label.empty() ? "" : Attribute("aria-label", e.label)) + (first ? " autofocus" : "") + "><img alt=\"\"" +
           Attribute("src", half + ".png") + Attribute("srcset", half + ".png 1x, " + half + "@3x.png 3x") +
           Attribute("data-glyph", e.text) + "></button>";
  }
  const std::string pressed = e.pressed ? Attribute("aria-pressed", *e.pressed ? "true" : "false") : "";
  return "<button" + common + " class=\"control\" type=\"button\"" + pressed + (first ? " autofocus" : "") + ">" +
         Escaped(e.text) + "</button>";
}

std::string Px(int length) { return std::to_string(length) + "px"; }

// The form in the document's order, which is the order Tab takes: by tab
// order, then as made.
void WriteForm() {
  std::multimap<int, int> by_tab_order;
  for (const auto& [id, element] : page.elements) by_tab_order.emplace(element.tab_order, id);
  std::ofstream html("form.html");
  html << "<div class=\"form\"" << (page.language.empty() ? "" : Attribute("lang", page.language))
       << " role=\"application\"" << Attribute("aria-label", page.title.empty() ? page.caption : page.title) << ">"
       << "<canvas width=\"" << page.canvas_width << "\" height=\"" << page.canvas_height
       << "\" aria-hidden=\"true\"></canvas>";
  bool focus_given = false;  // to the first control that takes the focus
  for (const auto& [tab_order, id] : by_tab_order) {
    const Element& element = page.elements.at(id);
    const bool takes_focus = element.kind != "updown" && element.enabled;
    html << ControlMarkup(id, element, takes_focus && !focus_given);
    focus_given = focus_given || takes_focus;
  }
  html << "</div>";

  std::ofstream css("form.css");
  css << "/* The form's places, from its description. */\n"
      << "#program, .form { width: " << Px(page.width) << "; height: " << Px(page.height) << "; }\n"
      // A viewport smaller than the form shows the form once the page's
      // script has fitted it, not before: never one frame cut, then moved.
      << "@media (max-width: " << page.width - 1 << ".98px), (max-height: " << page.height - 1 << ".98px) {\n"
      << "  :root:not(.fitted) #program { visibility: hidden; }\n}\n";
  for (const auto& [id, e] : page.elements)
    css << "#control-" << id << " { left: " << Px(e.x) << "; top: " << Px(e.y) << "; width: " << Px(e.width)
        << "; height: " << Px(e.height) << "; }\n";
}

}  // namespace

namespace dom {

void SetTitle(const std::string& title) { page.title = title; }
std::string ScriptPath() {
  char* path = js_script_path();
  std::string taken(path);
  std::free(path);
  return taken;
}
void CreateForm(int css_width, int css_height, const std::string& caption, const std::string& language) {
  page.width = css_width;
  page.height = css_height;
  page.caption = caption;
  page.language = language;
}
void ShowForm(bool shown) {
  if (shown) WriteForm();
}
void CreateControl(int id, const char* kind, int x, int y, int width, int height, const std::string& text,
                   int tab_order, const std::string& label) {
  page.elements[id] = Element{kind, x, y, width, height, text, tab_order, label};
}
void Spin(int field, int /*spinner*/, int minimum, int maximum) {
  Element& element = page.elements.at(field);
  element.spin = true;
  element.minimum = minimum;
  element.maximum = maximum;
}
void SetPressed(int id, bool pressed) { page.elements.at(id).pressed = pressed; }
bool Enabled(int id) { return page.elements.at(id).enabled; }
void SetEnabled(int id, bool enabled) { page.elements.at(id).enabled = enabled; }
std::string Text(int id) { return page.elements.at(id).text; }
void SetText(int id, const std::string& text) { page.elements.at(id).text = text; }
double DevicePixelRatio() { return 1; }
void ResizeCanvas(int width, int height) {
  page.canvas_width = width;
  page.canvas_height = height;
}
void PutPixels(const void*, int, int, int, int, int) {}
void Ticking(bool) {}
void ShowErrorBox(const std::string&, const std::string&, const std::string&) {}
void Ended(const std::string&) {}

}  // namespace dom
