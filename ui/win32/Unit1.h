// The main window on Windows: the class its form description TFORM1 names,
// with its components and handlers. The handlers are Unit1.cpp's, shared
// with Linux.
#pragma once

#include "platform/win32/application.h"
#include "platform/win32/bit_btn.h"
#include "platform/win32/button.h"
#include "platform/win32/edit.h"
#include "platform/win32/form.h"
#include "platform/win32/timer.h"
#include "platform/win32/up_down.h"
#include "platform/win32/window_canvas.h"

class TForm1 : public TForm {
public:
  TForm1();

  TEdit* Edit1 = nullptr;
  TUpDown* UpDown1 = nullptr;
  TButton* Button1 = nullptr;
  TTimer Timer1;
  TBitBtn* BitBtn1 = nullptr;

  void Button1Click(TObject* Sender);
  void Timer1Timer(TTimer* Sender);
  void FormCreate(TObject* Sender);
  void BitBtn1Click(TObject* Sender);

  int ReadVertexCount();
  TWindowCanvas Canvas{this};
};

extern TForm1* Form1;
