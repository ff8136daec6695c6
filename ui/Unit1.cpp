// The main window's event handlers, in the order their events come: the
// window is created, the start/stop button toggles the animation, the timer
// ticks, the close button ends the program.
#include "Unit1.h"

#include "polygon/animation_tick.h"
#include "polygon/polygon_model.h"
#include "polygon/vertex_count.h"

TForm1* Form1 = nullptr;

namespace {

// The tick asks the window for the count through this.
class FormVertexCount : public VertexCountSource {
public:
  explicit FormVertexCount(TForm1& form) : form_(form) {}
  int ReadVertexCount() override { return form_.ReadVertexCount(); }

private:
  TForm1& form_;
};

}  // namespace

void TForm1::FormCreate(TObject*) { SeedPolygon(); }

void TForm1::Button1Click(TObject*) {
  Edit1->SetEnabled(!Edit1->Enabled());
  Timer1.SetEnabled(!Timer1.Enabled());
}

void TForm1::Timer1Timer(TTimer*) {
  FormVertexCount count(*this);
  try {
    RunAnimationTick(Canvas, count, Width(), Height());
  } catch (...) {
    // Back to the stopped state before the report shows the error, so that
    // one bad count gives one box and the user can mend it.
    Edit1->SetEnabled(true);
    Timer1.SetEnabled(false);
    throw;
  }
}

void TForm1::BitBtn1Click(TObject*) {
  Close();  // closing the main window ends the application
}

// Throws EConvertError when the field holds no count from 2 to 10.
int TForm1::ReadVertexCount() { return VertexCountFromText(Edit1->Text()); }
