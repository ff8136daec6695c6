// The shared handlers and main routine, compiled unchanged on the headless
// platform: what the program does from start to exit, event by event.
#include "Unit1.h"

#include "polygon/polygon_model.h"
#include "recording_surface.h"
#include "runtime/exceptions.h"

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
struct Watcher : HeadlessObserver {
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
    WatchHeadless(&watcher);
  }
  void TearDown() override { WatchHeadless(nullptr); }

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

  Watcher watcher;
};

TEST_F(Program, StartsStoppedWithTheFormBuiltAndThePolygonSeeded) {
  VertexX.fill(0);
  StepY.fill(0);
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
    for (int k = 0; k < MaxVertices; ++k) {
      EXPECT_TRUE(VertexX[k] >= 20 && VertexX[k] <= 419) << k << ": " << VertexX[k];
      EXPECT_TRUE(StepY[k] >= 1 && StepY[k] <= 5) << k << ": " << StepY[k];
    }
  });
  EXPECT_EQ(Project1Main(), 0);
  EXPECT_TRUE(watcher.drawn.calls.empty());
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
    // Vertex 2 stands on the right edge, moving out.
    VertexX[0] = 100, VertexY[0] = 50, StepX[0] = 2, StepY[0] = -3;
    VertexX[1] = 300, VertexY[1] = 200, StepX[1] = -1, StepY[1] = 4;
    VertexX[2] = 688, VertexY[2] = 400, StepX[2] = 5, StepY[2] = 1;
  });
  Click(&TForm1::Button1);
  Forget();
  Tick();
  Then([this] {
    EXPECT_EQ(watcher.count_reads, 3);
    EXPECT_EQ(watcher.drawn.calls, (std::vector<SurfaceCall>{
                                       PenCall(TColor::clBtnFace),
                                       MoveCall(98, 53), LineCall(301, 196),
                                       MoveCall(301, 196), LineCall(683, 399),
                                       MoveCall(683, 399), LineCall(98, 53),
                                       PenCall(TColor::clBlack),
                                       MoveCall(100, 50), LineCall(300, 200),
                                       MoveCall(300, 200), LineCall(688, 400),
                                       MoveCall(688, 400), LineCall(100, 50),
                                   }));
    EXPECT_EQ(VertexX[0], 102);
    EXPECT_EQ(VertexY[0], 47);
    EXPECT_EQ(VertexX[1], 299);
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

TEST_F(Program, TheSpinnerStepsTheFieldAlsoWhileItIsGreyed) {
  Click(&TForm1::Button1);
  Then([] {
    Form1->UpDown1->Step(+1);
    Form1->UpDown1->Step(+1);
    EXPECT_EQ(Form1->Edit1->Text(), "4");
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
  testing::internal::CaptureStderr();
  const int code = Project1Main();
  const std::string error_output = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1);
  const std::string report = "Button1 (TButton) has no property OnClik.";
  EXPECT_EQ(error_output, "Project1: " + report + "\n");
  EXPECT_EQ(watcher.error_boxes, std::vector<std::string>{report});
  EXPECT_EQ(Application->MainForm(), nullptr);
}

}  // namespace

const std::string& ResourceText(const std::string& name) {
  const auto found = Resources.find(name);
  if (found == Resources.end()) throw EResNotFound("Resource " + name + " not found");
  return found->second;
}
