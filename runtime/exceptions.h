// The program's failures are exceptions of these classes. Only the
// application's exception report catches them.
#pragma once

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
  explicit Exception(const std::string& message) : std::runtime_error(message), message_(message) {}
  // The whole message, also where it holds a NUL that what() would stop at.
  const std::string& Message() const { return message_; }

private:
  std::string message_;
};

// Silent abort: the exception report drops it without showing anything.
class EAbort : public Exception {
public:
  using Exception::Exception;
};

// A text that does not convert to the value asked for.
class EConvertError : public Exception {
public:
  using Exception::Exception;
};

// A resource the program needs is not in its executable, or lacks a part.
class EResNotFound : public Exception {
public:
  using Exception::Exception;
};

// A form description that names what its reader does not know: a
// property its object's class lacks, or a value the program does not take.
class EReadError : public Exception {
public:
  using Exception::Exception;
};

// The system refused a resource such as a timer.
class EOutOfResources : public Exception {
public:
  using Exception::Exception;
};
