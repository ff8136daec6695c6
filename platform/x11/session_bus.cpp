// The session bus's wire: the address read from the environment, the
// socket, the authentication, and messages marshalled and read by the rules
// of the D-Bus wire format for the few types this client meets.
#include "session_bus.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A value of an address, its %XX escapes undone.
std::string Unescaped(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An escape needs both of its digits within the text: "%20" becomes a space, while a "%" with
    // fewer than two characters after it is kept as it stands.
    if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// A socket connected to the first unix address of a list that answers.
int ConnectTo(const std::string& addresses) {
  std::size_t start = 0;
  // An end at the list's size puts start one past it, which ends the loop; an empty entry between
  // two semicolons lacks the prefix and is passed over.
  while (start <= addresses.size()) {
    const std::size_t end = std::min(addresses.find(';', start), addresses.size());
    const std::string address = addresses.substr(start, end - start);
    start = end + 1;
    if (address.rfind("unix:", 0) != 0) continue;
    std::string path;
    bool abstract = false;
    // The pairs begin after the five characters of "unix:". Keys other than path and abstract,
    // such as guid, are ignored.
    std::size_t key = 5;
    while (key < address.size()) {
      const std::size_t comma = std::min(address.find(',', key), address.size());
      const std::string pair = address.substr(key, comma - key);
      key = comma + 1;
      if (pair.rfind("path=", 0) == 0) path = Unescaped(pair.substr(5));
      if (pair.rfind("abstract=", 0) == 0) path = Unescaped(pair.substr(9)), abstract = true;
    }
    sockaddr_un where{};
    // The path must leave room for one more byte: the NUL in front of an abstract name, or the one
    // that ends a file path. Longer ones are skipped, not cut short.
    if (path.empty() || path.size() + 1 >= sizeof where.sun_path) continue;
    where.sun_family = AF_UNIX;
    std::memcpy(where.sun_path + (abstract ? 1 : 0), path.data(), path.size());
    // An abstract name is marked by a leading NUL and delimited by this length alone, so the
    // length must count that NUL and nothing beyond the name. Passing the size of the whole
    // structure would name a different socket.
    const socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + (abstract ? 1 : 0));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) continue;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&where), length) == 0) return fd;
    close(fd);
  }
  return -1;
}

// Repeats send until the whole buffer is taken, since a stream socket may accept just part of it.
// False can mean that some bytes have already gone, so the stream cannot be picked up again and
// the caller has to drop the connection. MSG_NOSIGNAL turns a vanished peer into an error instead
// of a SIGPIPE that would end the program.
bool SendAll(int fd, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  while (size > 0) {
    const ssize_t sent = send(fd, bytes, size, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes += sent;
    size -= static_cast<std::size_t>(sent);
  }
  return true;
}

// A line of the authentication, up to its CR LF, waiting at most a second.
std::string ReadLine(int fd) {
  std::string line;
  // One byte is read at a time so that nothing after the line is taken from the socket. The wait
  // starts anew for each byte; a timeout, an error or a closed socket gives an empty line, and 512
  // bytes without an ending are returned as they are.
  while (line.size() < 512 && (line.size() < 2 || line.compare(line.size() - 2, 2, "\r\n") != 0)) {
    pollfd wanted{fd, POLLIN, 0};
    if (poll(&wanted, 1, 1000) <= 0) return {};
    char c = 0;
    if (recv(fd, &c, 1, 0) != 1) return {};
    line += c;
  }
  return line;
}

// Marshals values into a growing buffer, little-endian. Padding is counted from the buffer's own
// start, so a buffer built apart can be joined to another only at an offset that is a multiple of
// 8.
class Writer {
public:
  std::vector<std::uint8_t> bytes;
  void Align(std::size_t n) {
    while (bytes.size() % n) bytes.push_back(0);
  }
  void Byte(std::uint8_t b) { bytes.push_back(b); }
  void U32(std::uint32_t v) {
    Align(4);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  // The length leaves out the closing NUL: "Hello" takes 4 bytes of length, then 6 bytes.
  void String(const std::string& s) {
    U32(static_cast<std::uint32_t>(s.size()));
    bytes.insert(bytes.end(), s.begin(), s.end());
    bytes.push_back(0);
  }
  // Unlike a string, a signature has a one-byte length and therefore no padding before it.
  void Signature(const std::string& s) {
    Byte(static_cast<std::uint8_t>(s.size()));
    bytes.insert(bytes.end(), s.begin(), s.end());
    bytes.push_back(0);
  }
  // A header field: its code, then a variant of a string-like type.
  void Field(std::uint8_t code, char type, const std::string& value) {
    // Header fields are structs in an array, and a struct starts on a multiple of 8 whatever it
    // holds.
    Align(8);
    Byte(code);
    Signature(std::string(1, type));
    if (type == 'g')
      Signature(value);
    else
      String(value);
  }
};

// A cursor over a buffer it refers to without copying, so the buffer must outlive it and stay
// unchanged meanwhile. Offsets are aligned from the buffer's start, which must itself be a
// multiple of 8 in the message. After a failed read the cursor may already have moved over
// padding, so callers give up rather than go on.
class Reader {
public:
  Reader(const std::vector<std::uint8_t>& bytes, std::size_t at, bool big_endian)
      : bytes_(bytes), at_(at), big_(big_endian) {}
  std::size_t at() const { return at_; }
  bool Align(std::size_t n) {
    // Rounds up to a multiple of n: 5 with n = 4 gives 8, and 8 stays 8. Landing exactly on the
    // buffer's end is allowed, as an empty array may close a body.
    at_ = (at_ + n - 1) / n * n;
    return at_ <= bytes_.size();
  }
  std::optional<std::uint32_t> U32() {
    if (!Align(4) || at_ + 4 > bytes_.size()) return std::nullopt;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
      v |= static_cast<std::uint32_t>(bytes_[at_ + static_cast<std::size_t>(i)]) << (8 * (big_ ? 3 - i : i));
    at_ += 4;
    return v;
  }
  std::optional<std::uint8_t> Byte() {
    if (at_ >= bytes_.size()) return std::nullopt;
    return bytes_[at_++];
  }
  std::optional<std::string> Text(std::size_t length) {
    // The extra byte is the NUL that follows the text; it is stepped over but not returned.
    if (at_ + length + 1 > bytes_.size()) return std::nullopt;
    std::string s(bytes_.begin() + static_cast<long>(at_), bytes_.begin() + static_cast<long>(at_ + length));
    at_ += length + 1;
    return s;
  }
  std::optional<std::string> String() {
    const auto length = U32();
    return length ? Text(*length) : std::nullopt;
  }
  std::optional<std::string> Signature() {
    const auto length = Byte();
    return length ? Text(*length) : std::nullopt;
  }
  // Steps over one value of the complete type that opens signature at
  // position; position ends after the type. False on what cannot be read.
  bool Skip(const std::string& signature, std::size_t& position, int depth = 0) {
    // The depth bounds the recursion, since variants can nest further than one signature shows.
    if (position >= signature.size() || depth > 32) return false;
    const char type = signature[position++];
    switch (type) {
      case 'y': return Byte().has_value();
      case 'b': case 'i': case 'u': case 'h': return U32().has_value();
      case 'n': case 'q':
        if (!Align(2) || at_ + 2 > bytes_.size()) return false;
        at_ += 2;
        return true;
      case 'x': case 't': case 'd':
        if (!Align(8) || at_ + 8 > bytes_.size()) return false;
        at_ += 8;
        return true;
      case 's': case 'o': return String().has_value();
      case 'g': return Signature().has_value();
      case 'v': {
        const auto inner = Signature();
        std::size_t p = 0;
        // A variant holds exactly one complete type, so a signature with anything left over, such
        // as "su", is refused.
        return inner && Skip(*inner, p, depth + 1) && p == inner->size();
      }
      case 'a': {
        const auto length = U32();
        if (!length) return false;
        const std::size_t element = position;
        const char opens = position < signature.size() ? signature[position] : 0;
        // The padding between an array's length and its first element depends on the element's
        // type and is present even when the array is empty. The length does not count it, so the
        // end is worked out after this step.
        if (!Align(opens == '{' || opens == '(' || opens == 'x' || opens == 't' || opens == 'd' ? 8
                   : opens == 'n' || opens == 'q'                                             ? 2
                   : opens == 'y' || opens == 'g' || opens == 'v'                             ? 1
                                                                                              : 4))
          return false;
        const std::size_t end = at_ + *length;
        if (end > bytes_.size()) return false;
        // The element's type, stepped over once even for an empty array.
        std::size_t after = element;
        // With no elements to read, the signature still has to be passed. In "a{sv}u" the element
        // starts at 1 and this leaves 5, the place of the "u".
        if (!SkipType(signature, after)) return false;
        while (at_ < end) {
          // Each element is read against the same stretch of the signature, so its position starts
          // over.
          std::size_t p = element;
          if (!Skip(signature, p, depth + 1)) return false;
        }
        position = after;
        // An element that runs past the declared length makes the array malformed.
        return at_ == end;
      }
      case '(': case '{': {
        if (!Align(8)) return false;
        const char closes = type == '(' ? ')' : '}';
        while (position < signature.size() && signature[position] != closes)
          if (!Skip(signature, position, depth + 1)) return false;
        if (position >= signature.size()) return false;
        ++position;
        return true;
      }
      default: return false;
    }
  }

private:
  // Moves through the signature alone and reads no data: an array mark takes its element type with
  // it, and a bracket takes all up to its partner.
  static bool SkipType(const std::string& signature, std::size_t& position) {
    if (position >= signature.size()) return false;
    const char type = signature[position++];
    if (type == 'a') return SkipType(signature, position);
    if (type == '(' || type == '{') {
      const char closes = type == '(' ? ')' : '}';
      while (position < signature.size() && signature[position] != closes)
        if (!SkipType(signature, position)) return false;
      if (position >= signature.size()) return false;
      ++position;
    }
    return true;
  }
  const std::vector<std::uint8_t>& bytes_;
  std::size_t at_;
  bool big_;
};

}  // namespace

// Walks the dictionary entry by entry: a name, then a variant whose signature decides whether the
// value is kept or stepped over. Offsets within the body serve for alignment because a body starts
// on a multiple of 8 in its message.
std::optional<Properties> ReadProperties(const BusMessage& message, std::size_t offset) {
  Reader reader(message.body, offset, message.big_endian);
  const auto length = reader.U32();
  if (!length || !reader.Align(8)) return std::nullopt;
  // The length covers the entries but not the padding before them: for a dictionary at offset 0
  // the entries begin at 8, and the end is 8 plus the length.
  const std::size_t end = reader.at() + *length;
  if (end > message.body.size()) return std::nullopt;
  Properties properties;
  while (reader.at() < end) {
    if (!reader.Align(8)) return std::nullopt;
    const auto name = reader.String();
    const auto type = reader.Signature();
    if (!name || !type) return std::nullopt;
    if (*type == "b") {
      // A boolean travels as a full 32-bit number.
      const auto value = reader.U32();
      if (!value) return std::nullopt;
      properties.booleans.emplace_back(*name, *value != 0);
    } else {
      std::size_t position = 0;
      // Values of other types must still be crossed exactly, or the next name would be read from
      // the middle of one.
      if (!reader.Skip(*type, position) || position != type->size()) return std::nullopt;
    }
  }
  if (reader.at() != end) return std::nullopt;
  properties.end = end;
  return properties;
}

std::optional<std::pair<std::string, std::size_t>> ReadString(const BusMessage& message, std::size_t offset) {
  Reader reader(message.body, offset, message.big_endian);
  const auto text = reader.String();
  if (!text) return std::nullopt;
  // The offset is just past the closing NUL and may be unaligned; the next read from it adds the
  // padding its own type needs.
  return std::make_pair(*text, reader.at());
}

std::optional<SessionBus> SessionBus::Connect() {
  std::string address;
  if (const char* named = std::getenv("DBUS_SESSION_BUS_ADDRESS"))
    address = named;
  else if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
    address = "unix:path=" + std::string(runtime) + "/bus";
  if (address.empty()) return std::nullopt;
  const int fd = ConnectTo(address);
  if (fd < 0) return std::nullopt;
  // The object owns the socket from here on, so the early returns below close it.
  SessionBus bus(fd);
  // EXTERNAL takes the user id as decimal text with each character in hex: 1000 is sent as
  // 31303030.
  std::string uid = std::to_string(getuid()), hex;
  for (const char c : uid) {
    static const char digits[] = "0123456789abcdef";
    hex += digits[static_cast<unsigned char>(c) >> 4];
    hex += digits[static_cast<unsigned char>(c) & 15];
  }
  // The protocol wants a single NUL byte before the first command.
  const std::string hello = std::string(1, '\0') + "AUTH EXTERNAL " + hex + "\r\n";
  if (!SendAll(fd, hello.data(), hello.size()) || ReadLine(fd).rfind("OK ", 0) != 0) return std::nullopt;
  if (!SendAll(fd, "BEGIN\r\n", 7)) return std::nullopt;
  // The handshake relied on a blocking socket; from here Read must return as soon as nothing more
  // has come.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  // The bus requires Hello before any other call. Its reply is not awaited here and arrives
  // through Read like other messages.
  bus.Call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello");
  return bus;
}

SessionBus::SessionBus(SessionBus&& other) noexcept
    : fd_(other.fd_), serial_(other.serial_), pending_(std::move(other.pending_)) {
  // The source gives up the descriptor, or its destructor would close the one now in use here.
  other.fd_ = -1;
}

SessionBus& SessionBus::operator=(SessionBus&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = other.fd_;
    serial_ = other.serial_;
    pending_ = std::move(other.pending_);
    other.fd_ = -1;
  }
  return *this;
}

SessionBus::~SessionBus() {
  if (fd_ >= 0) close(fd_);
}

// Writes the fixed header, the fields and the body as one message. The serial is returned even
// when sending fails; the loss shows in Descriptor() being -1 and in the next Read returning
// false.
std::uint32_t SessionBus::Call(const std::string& destination, const std::string& path,
                               const std::string& interface, const std::string& member,
                               const std::vector<std::string>& arguments) {
  Writer body;
  for (const std::string& argument : arguments) body.String(argument);
  Writer message;
  // The first byte declares little-endian order, which Writer produces; then come the kind, no
  // flags, and protocol version 1.
  message.Byte('l');
  message.Byte(BusMessage::Call);
  message.Byte(0);
  message.Byte(1);
  message.U32(static_cast<std::uint32_t>(body.bytes.size()));
  // Counting up before use makes the first serial 1, as 0 is not a valid one.
  message.U32(++serial_);
  Writer fields;
  fields.Field(1, 'o', path);
  fields.Field(2, 's', interface);
  fields.Field(3, 's', member);
  fields.Field(6, 's', destination);
  // One "s" for each argument, so three give "sss"; a call without arguments has no signature
  // field.
  if (!arguments.empty()) fields.Field(8, 'g', std::string(arguments.size(), 's'));
  message.U32(static_cast<std::uint32_t>(fields.bytes.size()));
  // The fields were laid out from offset 0, as they are from offset 16 here.
  message.bytes.insert(message.bytes.end(), fields.bytes.begin(), fields.bytes.end());
  // The body starts on a multiple of 8, and this padding is in neither length. For Hello the
  // fields take 109 bytes, so they end at 125 and the body would start at 128.
  message.Align(8);
  message.bytes.insert(message.bytes.end(), body.bytes.begin(), body.bytes.end());
  if (fd_ >= 0 && !SendAll(fd_, message.bytes.data(), message.bytes.size())) {
    close(fd_);
    fd_ = -1;
  }
  return serial_;
}

// First drains the socket into pending_, then cuts complete messages off its front. An incomplete
// one stays there for the next call, and messages that came before the bus closed are still handed
// over.
bool SessionBus::Read(std::vector<BusMessage>& messages) {
  if (fd_ < 0) return false;
  bool open = true;
  for (;;) {
    std::uint8_t chunk[4096];
    const ssize_t got = recv(fd_, chunk, sizeof chunk, 0);
    if (got > 0) {
      pending_.insert(pending_.end(), chunk, chunk + got);
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    // No data yet is the normal way out of this loop; an end of stream or another error means that
    // the bus has gone.
    if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) open = false;
    break;
  }
  for (;;) {
    if (pending_.size() < 16) break;
    const bool big = pending_[0] == 'B';
    // The fixed header holds the body's length at 4, the serial at 8 and the fields' length at 12.
    // The 16 bytes checked above mean that these three reads find a value.
    Reader head(pending_, 4, big);
    const std::uint32_t body_length = *head.U32();
    head.U32();
    const std::uint32_t fields_length = *head.U32();
    const std::size_t body_start = (16 + static_cast<std::size_t>(fields_length) + 7) / 8 * 8;
    const std::size_t total = body_start + body_length;
    // These are the protocol's limits of 128 MiB for a message and 64 MiB for an array. Past them
    // the stream is given up, as the start of the next message depends on these lengths.
    if (body_length > (1u << 27) || fields_length > (1u << 26)) {
      open = false;
      break;
    }
    if (pending_.size() < total) break;
    BusMessage message;
    message.kind = static_cast<BusMessage::Kind>(pending_[1]);
    message.big_endian = big;
    // Reading from offset 16 of pending_ keeps the alignment right because the message being read
    // is always at its front.
    Reader fields(pending_, 16, big);
    while (fields.at() < 16 + fields_length) {
      if (!fields.Align(8) || fields.at() >= 16 + fields_length) break;
      const auto code = fields.Byte();
      const auto type = fields.Signature();
      // Leaving the loop early keeps the fields found so far; the message is still delivered,
      // since its body is located by the lengths alone.
      if (!code || !type) break;
      if (*type == "u") {
        const auto value = fields.U32();
        if (*code == 5 && value) message.reply_serial = *value;
      } else if (*type == "s" || *type == "o") {
        const auto value = fields.String();
        if (!value) break;
        if (*code == 1) message.path = *value;
        if (*code == 2) message.interface = *value;
        if (*code == 3) message.member = *value;
        if (*code == 7) message.sender = *value;
      } else if (*type == "g") {
        const auto value = fields.Signature();
        if (!value) break;
        if (*code == 8) message.signature = *value;
      } else {
        std::size_t position = 0;
        if (!fields.Skip(*type, position)) break;
      }
    }
    message.body.assign(pending_.begin() + static_cast<long>(body_start), pending_.begin() + static_cast<long>(total));
    // Brings the next message to the front, and must wait until the fields and the body have been
    // copied out.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(total));
    messages.push_back(std::move(message));
  }
  if (!open) {
    close(fd_);
    fd_ = -1;
  }
  return open;
}
