// The shared handlers and main routine, compiled unchanged on the headless
// platform: what the program does from start to exit, event by event.
#include "Unit1.h"

#include "polygon/polygon_model.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

// Runs the whole program, message loop included, and returns its exit code.
int Project1Main();  // app/Project1.cpp's main, renamed for the test

namespace {

std::string ReadFile(const char* path) {
  // Binary mode leaves line ends as they are. A file that can't be opened yields an empty string,
  // which the form parser refuses.
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class Program : public testing::Test {
protected:
  void SetUp() override {
    Application->Reset();
    // The map outlives a test, so the description is set anew each time and one test's changed
    // copy can't reach the next.
    FakeResources()["TFORM1"] = ReadFile(FORM_DESCRIPTION);
  }

  // Queues what the user does, or a look at the window, as the next event.
  void Then(std::function<void()> event) { Application->events.push_back(std::move(event)); }
  // Takes a pointer to member because Form1 does not exist yet when the test queues its events; it
  // is looked up only when the event runs.
  template <class Button>
  void Click(Button* TForm1::*button) {
    Then([button] { (Form1->*button)->Click(); });
  }
  void Tick() {
    Then([] { Form1->Timer1.Elapse(); });
  }
};

TEST_F(Program, StartsStoppedWithTheFormBuiltAndThePolygonSeeded) {
  // Zeroed first, so that a coordinate of at least 20 shows that the program itself seeded the
  // polygon.
  VertexX.fill(0);
  Then([] {
    EXPECT_EQ(Form1, Application->MainForm());
    EXPECT_TRUE(Form1->Visible());
    EXPECT_EQ(Form1->Edit1->Text(), "2");
    EXPECT_TRUE(Form1->Edit1->Enabled());
    EXPECT_FALSE(Form1->Timer1.Enabled());
    EXPECT_EQ(Form1->Timer1.Interval(), 5);
    EXPECT_EQ(Form1->Width(), 688);
    EXPECT_EQ(Form1->Height(), 453);
    for (int k = 0; k < MaxVertices; ++k) EXPECT_GE(VertexX[k], 20) << k;
  });
  EXPECT_EQ(Project1Main(), 0);
  // An empty queue proves the checks above ran; they sit in an event and would otherwise be
  // skipped without a failure.
  EXPECT_TRUE(Application->events.empty());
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

TEST_F(Program, ATickReadsTheCountOncePerPhaseAndDrawsOnTheWindow) {
  Then([] { Form1->Edit1->SetText("3"); });
  Click(&TForm1::Button1);
  Then([] {
    // Cleared after the start click and before the tick, so that only the tick's own reads and
    // calls are counted.
    Form1->Edit1->text_reads = 0;
    Form1->Canvas.calls.clear();
  });
  Tick();
  Then([] {
    EXPECT_EQ(Form1->Edit1->text_reads, 3);
    const auto& calls = Form1->Canvas.calls;
    ASSERT_EQ(calls.size(), 2u + 2 * 3 * 2);  // a pen and three edges, each a move and a line, twice
    EXPECT_EQ(calls[0], (SurfaceCall{SurfaceCall::Pen, TColor::clBtnFace, 0, 0}));
    EXPECT_EQ(calls[7], (SurfaceCall{SurfaceCall::Pen, TColor::clBlack, 0, 0}));
    // Calls 0 to 6 erase, 7 is the black pen and 8 the first move of the drawing. The vertices
    // have moved on since, so the drawn position is the present one less its step.
    EXPECT_EQ(calls[8], (SurfaceCall{SurfaceCall::Move, TColor::clBlack, VertexX[0] - StepX[0], VertexY[0] - StepY[0]}));
    EXPECT_TRUE(Application->error_boxes.empty());
  });
  EXPECT_EQ(Project1Main(), 0);
}

TEST_F(Program, ATickThatFailsReportsOnceAndStopsTheAnimation) {
  Then([] { Form1->Edit1->SetText("abc"); });
  Click(&TForm1::Button1);
  auto before = VertexX;
  // The positions are taken inside the run, since the program seeds them after it starts.
  // Capturing by reference works because the local outlives Project1Main, which runs every event
  // of this test.
  Then([&before] {
    Form1->Canvas.calls.clear();
    before = VertexX;
  });
  Tick();
  Tick();  // the timer is off: nothing more happens
  Then([&before] {
    EXPECT_EQ(Application->error_boxes, std::vector<std::string>{"'abc' is not a valid integer value."});
    EXPECT_TRUE(Form1->Edit1->Enabled());
    EXPECT_FALSE(Form1->Timer1.Enabled());
    // Nothing drawn but the erase pen, nothing moved.
    EXPECT_EQ(Form1->Canvas.calls, (std::vector<SurfaceCall>{{SurfaceCall::Pen, TColor::clBtnFace, 0, 0}}));
    EXPECT_EQ(VertexX, before);
  });
  // The user mends the count and starts again.
  Then([] { Form1->Edit1->SetText("4"); });
  Click(&TForm1::Button1);
  Tick();
  // Still the one box from the failed run: the tick with a count of 4 added none.
  Then([] { EXPECT_EQ(Application->error_boxes.size(), 1u); });
  EXPECT_EQ(Project1Main(), 0);
}

TEST_F(Program, TheCloseButtonEndsTheProgramWithCode0EvenWhileRunning) {
  Click(&TForm1::Button1);
  Tick();
  Click(&TForm1::BitBtn1);
  Then([] { ADD_FAILURE() << "an event after the main window closed"; });
  EXPECT_EQ(Project1Main(), 0);
  // The event queued after the close is still waiting, which shows the loop stopped at the close
  // and did not merely run dry.
  EXPECT_EQ(Application->events.size(), 1u);
}

TEST_F(Program, AFormThatCannotBeMadeIsReportedOnceAndEndsWithCode1) {
  std::string broken = FakeResources()["TFORM1"];
  // 20 is the length of the text replaced: seven letters, a space and the twelve characters of
  // Button1Click.
  broken.replace(broken.find("OnClick Button1Click"), 20, "OnClik Button1Click");
  FakeResources()["TFORM1"] = broken;
  // Never run when the test passes, as the form fails to load before the message loop starts.
  Then([] { ADD_FAILURE() << "the loop ran"; });
  EXPECT_EQ(Project1Main(), 1);
  const std::string report = "Button1 (TButton) has no property OnClik.";
  // The line carries the program's title in front; the box shows the report alone.
  EXPECT_EQ(Application->error_lines, std::vector<std::string>{"Project1: " + report});
  EXPECT_EQ(Application->error_boxes, std::vector<std::string>{report});
}

}  // namespace
