// A small client of the desktop's session bus (D-Bus), enough to ask a
// service's properties and hear their changes: the connection, the
// EXTERNAL authentication, method calls with string arguments, and the
// messages that come back. It links nothing, so that a program that only
// asks whether an assistive technology is on pays no library for asking.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a message carries: its kind, the call it answers, its names, its
// signature and body (little-endian, as this client asks for nothing else).
struct BusMessage {
  enum Kind : std::uint8_t { Call = 1, Reply = 2, Error = 3, Signal = 4 } kind = Call;
  std::uint32_t reply_serial = 0;
  std::string path, interface, member, sender, signature;
  std::vector<std::uint8_t> body;
  bool big_endian = false;
};

// The booleans among a body's dictionary of properties (a{sv}) that starts
// at offset, by name; the offset just after it, or nothing when the body
// does not hold one there.
struct Properties {
  std::vector<std::pair<std::string, bool>> booleans;
  std::size_t end = 0;
};
std::optional<Properties> ReadProperties(const BusMessage& message, std::size_t offset);

// A string (s) of a body at offset, and the offset after it.
std::optional<std::pair<std::string, std::size_t>> ReadString(const BusMessage& message, std::size_t offset);

class SessionBus {
public:
  // Connects to the session bus the environment names (or the user's own
  // in XDG_RUNTIME_DIR) and says hello; nothing when there is none.
  static std::optional<SessionBus> Connect();

  SessionBus(SessionBus&& other) noexcept;
  SessionBus& operator=(SessionBus&& other) noexcept;
  ~SessionBus();

  int Descriptor() const { return fd_; }

  // Sends a method call whose arguments are strings; its serial.
  std::uint32_t Call(const std::string& destination, const std::string& path, const std::string& interface,
                     const std::string& member, const std::vector<std::string>& arguments = {});

  // Reads what has come, without waiting; the messages complete so far.
  // False once the bus has gone.
  bool Read(std::vector<BusMessage>& messages);

private:
  explicit SessionBus(int fd) : fd_(fd) {}
  int fd_ = -1;
  std::uint32_t serial_ = 0;
  std::vector<std::uint8_t> pending_;
};
