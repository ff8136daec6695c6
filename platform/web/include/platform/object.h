// What handlers receive as their Sender: every component of a form, a plain
// object on this platform.
#pragma once

#include "runtime/plain_object.h"
