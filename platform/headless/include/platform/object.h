// What handlers receive as their Sender: every component of a form, a plain
// object on this platform. A toolkit with a base type of its own for its
// controls may name that instead (using TObject = ...), if the timer, which
// is no control, stays a type of its own.
#pragma once

#include "runtime/plain_object.h"
