// Makes the main window from its form description: each component into its
// field, each event the description names to its handler.
#include "Unit1.h"

TForm1::TForm1() {
  Load("TFORM1",
       {
           Component("Edit1", Edit1),
           Component("UpDown1", UpDown1),
           Component("Button1", Button1),
           Component("Timer1", Timer1),
           Component("BitBtn1", BitBtn1),
       },
       {
           {"Button1Click", [this](TObject* sender) { Button1Click(sender); }},
           {"Timer1Timer", [this](TObject*) { Timer1Timer(&Timer1); }},
           {"FormCreate", [this](TObject* sender) { FormCreate(sender); }},
           {"BitBtn1Click", [this](TObject* sender) { BitBtn1Click(sender); }},
       });
}
