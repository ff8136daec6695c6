// The main window as its form description Unit1.form describes it, for the
// platforms that make their forms from a description at run time: the
// class the description names, with its components and handlers. The
// handlers are Unit1.cpp's, the same on every platform.
#pragma once

#include "platform/forms.h"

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
};

extern TForm1* Form1;
