// A form made from a description the test gives as text, on the screen.
#pragma once

#include "platform/form.h"

#include <string>

// The settings every form description has, for a form of the given size.
inline std::string FormSettings(int width, int height) {
  return "  Left 0\n  Top 600\n  ClientWidth " + std::to_string(width) + "\n  ClientHeight " +
         std::to_string(height) +
         "\n  BorderStyle bsNone\n  Caption \"test\"\n  Color clBtnFace\n  Font.Charset DEFAULT_CHARSET\n"
         "  Font.Color clWindowText\n  Font.Height -11\n  Font.Name \"MS Sans Serif\"\n  PixelsPerInch 96\n";
}

class TestForm : public TForm {
public:
  using TForm::ComponentField;
  using TForm::Handler;
  void LoadText(const std::string& text, const std::vector<ComponentField>& fields = {},
                const std::map<std::string, Handler>& handlers = {}) {
    LoadFromText(text, fields, handlers);
  }
  using TForm::Component;
};
