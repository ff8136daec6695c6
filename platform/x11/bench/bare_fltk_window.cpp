// The toolkit's yardstick: a bare FLTK window of the program's size with a
// field and a button in the program's face (Liberation Sans), drawing the
// same 10-vertex polygon every 5 ms through FLTK's drawing calls, with
// nothing else: no form, no accessibility layer. What FLTK itself costs.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Int_Input.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <cstdlib>
#include <ctime>

namespace {

constexpr int Width = 688, Height = 453, Vertices = 10;
constexpr double Period = 0.005;

struct Vertex {
  int x, y, step_x, step_y;
};

Vertex v[Vertices];
Fl_Window* window = nullptr;

void Trace(bool previous) {
  const int shift = previous ? 1 : 0;
  for (int k = 0; k < Vertices; ++k) {
    const Vertex& a = v[k];
    const Vertex& b = v[(k + 1) % Vertices];
    fl_line(a.x - shift * a.step_x, a.y - shift * a.step_y, b.x - shift * b.step_x, b.y - shift * b.step_y);
  }
}

void Tick(void*) {
  window->make_current();
  fl_color(FL_GRAY);
  Trace(true);
  fl_color(FL_BLACK);
  Trace(false);
  for (Vertex& vertex : v) {
    if ((vertex.x >= Width && vertex.step_x > 0) || (vertex.x <= 0 && vertex.step_x < 0)) vertex.step_x = -vertex.step_x;
    if ((vertex.y >= Height && vertex.step_y > 0) || (vertex.y <= 0 && vertex.step_y < 0)) vertex.step_y = -vertex.step_y;
    vertex.x += vertex.step_x;
    vertex.y += vertex.step_y;
  }
  XFlush(fl_display);
  Fl::repeat_timeout(Period, Tick);
}

}  // namespace

int main() {
  Fl::set_font(FL_HELVETICA, " Liberation Sans");
  window = new Fl_Window(275, 172, Width, Height, "bare_fltk_window");
  auto* field = new Fl_Int_Input(8, 8, 40, 24);
  field->value("2");
  new Fl_Button(60, 8, 75, 25, "Старт");
  window->end();
  window->show();
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  for (Vertex& vertex : v)
    vertex = {20 + std::rand() % 400, 20 + std::rand() % 400, 1 + std::rand() % 5, 1 + std::rand() % 5};
  Fl::add_timeout(Period, Tick);
  return Fl::run();
}
