// The shared handlers and main routine, compiled unchanged on this
// platform: what the program does from start to exit, event by event.
#include "Unit1.h"

#include "polygon/polygon_model.h"
#include "recording_surface.h"
#include "runtime/exceptions.h"
#include "runtime/random.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

int Project1Main();  // app/Project1.cpp's main, renamed for the test

namespace {

std::string ReadFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The program's resources: the description from the source tree, which a
// test may break.
std::map<std::string, std::string> Resources;

// What a person would have seen.
struct Watcher : DisplayObserver {
  DrawingSurface* Surface() override { return &drawn; }
  void TextRead(const TControl& control) override {
    if (dynamic_cast<const TEdit*>(&control)) ++count_reads;
  }
  void ErrorBoxShown(const std::string& text) override { error_boxes.push_back(text); }

  RecordingSurface drawn;
  int count_reads = 0;
  std::vector<std::string> error_boxes;
};

class Program : public testing::Test {
protected:
  void SetUp() override {
    Resources = {{"TFORM1", ReadFile(FORM_DESCRIPTION)}};
    WatchDisplay(&watcher);
  }
  void TearDown() override { WatchDisplay(nullptr); }

  // Posts what the user does, or a look at the window, as the next event.
  void Then(std::function<void()> event) { Application->Post(std::move(event)); }
  template <class Button>
  void Click(Button* TForm1::*button) {
    Then([button] { (Form1->*button)->Click(); });
  }
  void Tick() {
    Then([] { Form1->Timer1.Elapse(); });
  }
  void Forget() {
    Then([this] {
      watcher.drawn.calls.clear();
      watcher.count_reads = 0;
    });
  }
  // Starts the program on the description as it now stands: it must end
  // with code 1 after telling the report once, on stderr and in a box.
  void ExpectTheStartRefusedWith(const std::string& report) {
    testing::internal::CaptureStderr();
    const int code = Project1Main();
    const std::string error_output = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_EQ(error_output, "Project1: " + report + "\n");
    EXPECT_EQ(watcher.error_boxes, std::vector<std::string>{report});
  }

  Watcher watcher;
};

TEST_F(Program, StartsStoppedWithTheFormBuiltAndThePolygonSeeded) {
  for (auto* slots : {&VertexX, &VertexY, &StepX, &StepY}) slots->fill(0);
  Then([] {
    EXPECT_EQ(Form1, Application->MainForm());
    EXPECT_TRUE(Form1->Visible());
    EXPECT_EQ(Form1->Edit1->Text(), "2");
    EXPECT_TRUE(Form1->Edit1->Enabled());
    EXPECT_EQ(Form1->UpDown1->Position(), 2);
    EXPECT_FALSE(Form1->Timer1.Enabled());
    EXPECT_EQ(Form1->Timer1.Interval(), 5);
    EXPECT_EQ(Form1->Button1->Text(), "Старт");
    EXPECT_EQ(Form1->Width(), 688);
    EXPECT_EQ(Form1->Height(), 453);
    // All ten slots, whatever the count shows.
    for (int k = 0; k < MaxVertices; ++k) {
      EXPECT_TRUE(VertexX[k] >= 20 && VertexX[k] <= 419) << k << ": " << VertexX[k];
      EXPECT_TRUE(VertexY[k] >= 20 && VertexY[k] <= 419) << k << ": " << VertexY[k];
      EXPECT_TRUE(StepX[k] >= 1 && StepX[k] <= 5) << k << ": " << StepX[k];
      EXPECT_TRUE(StepY[k] >= 1 && StepY[k] <= 5) << k << ": " << StepY[k];
    }
  });
  EXPECT_EQ(Project1Main(), 0);
  EXPECT_TRUE(watcher.drawn.calls.empty());
}

// Each start of the program seeds its generator anew: two runs that begin
// from the same generator state still seed two different figures.
TEST_F(Program, TwoStartsSeedTwoDifferentFigures) {
  std::array<std::array<std::int32_t, MaxVertices>, 4> figures[2];
  for (auto& figure : figures) {
    RandSeed(1);
    Then([&figure] { figure = {VertexX, VertexY, StepX, StepY}; });
    ASSERT_EQ(Project1Main(), 0);
  }
  EXPECT_NE(figures[0], figures[1]);
}

TEST_F(Program, StartStopTogglesFieldAndTimerOppositeEachOther) {
  Click(&TForm1::Button1);
  Then([] {
    EXPECT_FALSE(Form1->Edit1->Enabled());
    EXPECT_TRUE(Form1->Timer1.Enabled());
  });
  Click(&TForm1::Button1);
  Then([] {
    EXPECT_TRUE(Form1->Edit1->Enabled());
    EXPECT_FALSE(Form1->Timer1.Enabled());
    EXPECT_EQ(Form1->Button1->Text(), "Старт");
  });
  EXPECT_EQ(Project1Main(), 0);
}

TEST_F(Program, ATickReadsTheCountOncePerPhaseErasesDrawsAndMovesInTheWindow) {
  Then([] {
    Form1->Edit1->SetText("3");
    // Vertex 2 stands on the right edge, moving out; vertex 1 at x = 453,
    // the height, moving right: the width, not the height, bounds x.
    VertexX[0] = 100, VertexY[0] = 50, StepX[0] = 2, StepY[0] = -3;
    VertexX[1] = 453, VertexY[1] = 200, StepX[1] = 1, StepY[1] = 4;
    VertexX[2] = 688, VertexY[2] = 400, StepX[2] = 5, StepY[2] = 1;
  });
  Click(&TForm1::Button1);
  Forget();
  Tick();
  Then([this] {
    EXPECT_EQ(watcher.count_reads, 3);
    EXPECT_EQ(watcher.drawn.calls, (std::vector<SurfaceCall>{
                                       PenCall(TColor::clBtnFace),
                                       MoveCall(98, 53), LineCall(452, 196),
                                       MoveCall(452, 196), LineCall(683, 399),
                                       MoveCall(683, 399), LineCall(98, 53),
                                       PenCall(TColor::clBlack),
                                       MoveCall(100, 50), LineCall(453, 200),
                                       MoveCall(453, 200), LineCall(688, 400),
                                       MoveCall(688, 400), LineCall(100, 50),
                                   }));
    EXPECT_EQ(VertexX[0], 102);
    EXPECT_EQ(VertexY[0], 47);
    EXPECT_EQ(VertexX[1], 454);  // still on its way right
    EXPECT_EQ(StepX[1], 1);
    EXPECT_EQ(VertexY[1], 204);
    EXPECT_EQ(VertexX[2], 683);  // turned back at the edge, then moved
    EXPECT_EQ(StepX[2], -5);
    EXPECT_TRUE(watcher.error_boxes.empty());
  });
  EXPECT_EQ(Project1Main(), 0);
}

TEST_F(Program, ATickThatFailsReportsOnceAndStopsTheAnimation) {
  Then([] { Form1->Edit1->SetText("abc"); });
  Click(&TForm1::Button1);
  auto before = VertexX;
  Forget();
  Then([&before] { before = VertexX; });
  Tick();
  Tick();  // the timer is off: nothing more happens
  Then([this, &before] {
    EXPECT_EQ(watcher.error_boxes, std::vector<std::string>{"'abc' is not a valid integer value."});
    EXPECT_TRUE(Form1->Edit1->Enabled());
    EXPECT_FALSE(Form1->Timer1.Enabled());
    // Nothing drawn but the erase pen, nothing moved.
    EXPECT_EQ(watcher.drawn.calls, std::vector<SurfaceCall>{PenCall(TColor::clBtnFace)});
    EXPECT_EQ(VertexX, before);
  });
  // The user mends the count and starts again.
  Then([] { Form1->Edit1->SetText("4"); });
  Click(&TForm1::Button1);
  Tick();
  Then([this] { EXPECT_EQ(watcher.error_boxes.size(), 1u); });
  EXPECT_EQ(Project1Main(), 0);
}

// What reads as pressed while the figure runs follows Running: on once a
// tick came through, never for a start whose first tick fails.
TEST_F(Program, TheTimerRunsOnceATickCameThroughAndNeverForABadCount) {
  std::vector<bool> told;
  Then([&told] { Form1->Timer1.WhenRunning([&told](bool running) { told.push_back(running); }); });
  Then([] { Form1->Edit1->SetText("abc"); });
  Click(&TForm1::Button1);
  Then([] { EXPECT_FALSE(Form1->Timer1.Running()) << "running before a tick came"; });
  Tick();
  Then([&told] {
    EXPECT_FALSE(Form1->Timer1.Running());
    EXPECT_EQ(told, std::vector<bool>{}) << "a bad count's start was told as running";
    Form1->Edit1->SetText("4");
  });
  Click(&TForm1::Button1);
  Tick();
  Then([] { EXPECT_TRUE(Form1->Timer1.Running()); });
  Click(&TForm1::Button1);
  Then([&told] {
    EXPECT_FALSE(Form1->Timer1.Running());
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
  });
  EXPECT_EQ(Project1Main(), 0);
}

TEST_F(Program, TheSpinnerStepsTheFieldAlsoWhileItIsGreyed) {
  // Typed before the start, so that the steps start from the text, not
  // from where the spinner stood (2).
  Then([] { Form1->Edit1->SetText("7"); });
  Click(&TForm1::Button1);
  Then([] {
    ASSERT_FALSE(Form1->Edit1->Enabled()) << "the field is not greyed";
    Form1->UpDown1->Step(+1);
    EXPECT_EQ(Form1->Edit1->Text(), "8");
    Form1->UpDown1->Step(+1);
    EXPECT_EQ(Form1->Edit1->Text(), "9");
  });
  EXPECT_EQ(Project1Main(), 0);
}

TEST_F(Program, TheSpinnerStopsAtTwoAndTenWithoutWrapping) {
  Then([] {
    for (int expected = 3; expected <= 10; ++expected) {
      Form1->UpDown1->Step(+1);
      EXPECT_EQ(Form1->Edit1->Text(), std::to_string(expected));
    }
    Form1->UpDown1->Step(+1);
    EXPECT_EQ(Form1->Edit1->Text(), "10") << "past the top";
    for (int expected = 9; expected >= 2; --expected) {
      Form1->UpDown1->Step(-1);
      EXPECT_EQ(Form1->Edit1->Text(), std::to_string(expected));
    }
    Form1->UpDown1->Step(-1);
    EXPECT_EQ(Form1->Edit1->Text(), "2") << "past the bottom";
  });
  EXPECT_EQ(Project1Main(), 0);
}

TEST_F(Program, TheCloseButtonEndsTheProgramWithCode0EvenWhileRunning) {
  Click(&TForm1::Button1);
  Tick();
  Click(&TForm1::BitBtn1);
  Then([] { ADD_FAILURE() << "an event after the main window closed"; });
  EXPECT_EQ(Project1Main(), 0);
}

// A description that the form class cannot be made from: start-up reports it
// once, on stderr and in a box, and the program ends with code 1 before its
// loop runs.
TEST_F(Program, AFormThatCannotBeMadeIsReportedOnceAndEndsWithCode1) {
  std::string& text = Resources["TFORM1"];
  text.replace(text.find("OnClick Button1Click"), 20, "OnClik Button1Click");
  ExpectTheStartRefusedWith("Button1 (TButton) has no property OnClik.");
  EXPECT_EQ(Application->MainForm(), nullptr);
}

// A value out of its range: the same start-up error, the record's message.
TEST_F(Program, AGlyphStripOfNoImageIsReportedAndEndsWithCode1) {
  std::string& text = Resources["TFORM1"];
  text.replace(text.find("NumGlyphs 2"), 11, "NumGlyphs 0");
  ExpectTheStartRefusedWith("BitBtn1.NumGlyphs: value 0 is not one this program takes.");
}

// The form's own settings are held as its components' are: a look this
// program does not draw, or a setting nobody reads, stops the start-up with
// the record's message.
struct WrongFormSetting {
  const char* what;
  const char* find;     // in Unit1.form
  const char* replace;  // what it becomes
  const char* report;   // what the box and stderr say
  friend void PrintTo(const WrongFormSetting& c, std::ostream* out) { *out << c.what; }
};

class AFormSetting : public Program, public testing::WithParamInterface<WrongFormSetting> {};

TEST_P(AFormSetting, ThatIsWrongIsReportedAndEndsWithCode1) {
  std::string& text = Resources["TFORM1"];
  const auto at = text.find(GetParam().find);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, std::string(GetParam().find).size(), GetParam().replace);
  ExpectTheStartRefusedWith(GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AFormSetting,
    testing::Values(
        WrongFormSetting{"a text colour of its own", "  Font.Color clWindowText\n", "  Font.Color clRed\n",
                         "Form1.Font.Color: value clRed is not one this program takes."},
        WrongFormSetting{"a property nobody reads", "  Font.Color clWindowText\n",
                         "  Font.Color clWindowText\n  OnCreat FormCreate\n", "Form1 (TForm1) has no property OnCreat."}));

// The description lacks one of the components the form class has: start-up
// refuses it with the message that names what is missing.
struct MissingComponent {
  const char* block;   // the component's first line in Unit1.form
  const char* report;  // what the box and stderr say
  friend void PrintTo(const MissingComponent& c, std::ostream* out) { *out << c.block; }
};

class ADescriptionWithout : public Program, public testing::WithParamInterface<MissingComponent> {};

TEST_P(ADescriptionWithout, IsRefusedWithItsMessage) {
  std::string& text = Resources["TFORM1"];
  const auto start = text.find(GetParam().block);
  ASSERT_NE(start, std::string::npos);
  // The block runs to the next line that is not indented.
  auto next = text.find("\n", start);
  while (next != std::string::npos && next + 1 < text.size() && text[next + 1] == ' ') next = text.find("\n", next + 1);
  text.erase(start, next == std::string::npos ? std::string::npos : next + 1 - start);
  ExpectTheStartRefusedWith(GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(
    EachComponent, ADescriptionWithout,
    testing::Values(
        // The spinner comes after the field and is attached to it.
        MissingComponent{"Edit1: TEdit", "UpDown1.Associate: no field Edit1."},
        MissingComponent{"UpDown1: TUpDown", "TForm1.UpDown1: no component in the form description."},
        MissingComponent{"Button1: TButton", "TForm1.Button1: no component in the form description."},
        MissingComponent{"Timer1: TTimer", "TForm1.Timer1: no component in the form description."},
        MissingComponent{"BitBtn1: TBitBtn", "TForm1.BitBtn1: no component in the form description."}));

}  // namespace

const std::string& ResourceText(const std::string& name) {
  const auto found = Resources.find(name);
  if (found == Resources.end()) throw EResNotFound("Resource " + name + " not found");
  return found->second;
}
