// A control is the page's element; its state lives there, where the user
// changes it, and is read from there.
#include "dom.h"
#include "platform/control.h"

bool TControl::Enabled() const { return dom::Enabled(id_); }

void TControl::SetEnabled(bool enabled) { dom::SetEnabled(id_, enabled); }

std::string TControl::Text() const { return dom::Text(id_); }

void TControl::SetText(const std::string& text) { dom::SetText(id_, text); }
