// The count field: its text and whether it takes input.
#pragma once

#include "platform/control.h"

class TEdit : public TControl {};
