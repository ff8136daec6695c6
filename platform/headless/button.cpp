// A click runs the button's handler.
#include "platform/button.h"

void TButton::Click() {
  if (OnClick) OnClick(this);
}
