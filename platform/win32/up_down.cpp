#include "platform/up_down.h"

#include "platform/edit.h"
#include "runtime/spinner_step.h"

#include <windows.h>
#include <commctrl.h>

void TUpDown::Create(HWND parent, const ControlPlace& place, int id, int minimum, int maximum, int position) {
  minimum_ = minimum;
  maximum_ = maximum;
  position_ = position;
  CreateHandle(parent, UPDOWN_CLASSW, UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, place, id, nullptr);
  SendMessageW(Handle(), UDM_SETRANGE32, static_cast<WPARAM>(minimum), static_cast<LPARAM>(maximum));
  SendMessageW(Handle(), UDM_SETPOS32, 0, static_cast<LPARAM>(position));
}

void TUpDown::Associate(TEdit* field) {
  field_ = field;
  field_->OnArrowKey = [this](int delta) { Step(delta); };
}

void TUpDown::Step(int delta) {
  position_ = NextSpinnerPosition(field_ ? field_->Text() : std::string(), position_, delta, minimum_, maximum_);
  SendMessageW(Handle(), UDM_SETPOS32, 0, static_cast<LPARAM>(position_));
  if (field_) field_->SetText(std::to_string(position_));
}

std::intptr_t TUpDown::Notify(const void* header) {
  const auto* change = static_cast<const NMUPDOWN*>(header);
  if (change->hdr.code != UDN_DELTAPOS) return 0;
  Step(change->iDelta > 0 ? +1 : -1);
  return 1;  // the step is ours: the control keeps its own position out of it
}
