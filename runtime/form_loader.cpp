/*
 * Builds the class mismatch error that the loader's templates raise.
 */
#include "runtime/form_loader.h"

void ThrowWrongComponentClass(const std::string& name) {
  throw EResNotFound("Component " + name + " is of another class");
}
