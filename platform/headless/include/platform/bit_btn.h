// The close button: a button whose glyph nobody sees.
#pragma once

#include "platform/button.h"

class TBitBtn : public TButton {};
