// Build tool: writes the application icon as a PNG for the desktop's icon
// theme, scaled up by a whole factor. Usage: icon_to_png FACTOR OUTPUT.png
#include "app/main_icon.xpm"
#include "runtime/xpm_image.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void PutBigEndian(std::vector<unsigned char>& out, unsigned long value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

void PutChunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
  PutBigEndian(out, data.size());
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBigEndian(out, crc32(0, &out[start], static_cast<uInt>(out.size() - start)));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FACTOR OUTPUT.png\n", argv[0]);
    return 2;
  }
  const RgbaImage icon = ScaleUp(DecodeXpm(MAINICON), std::atoi(argv[1]));

  // Each row: filter type 0, then the RGBA bytes.
  std::vector<unsigned char> raw;
  for (int y = 0; y < icon.height; ++y) {
    raw.push_back(0);
    const auto row = icon.pixels.begin() + y * icon.width * 4;
    raw.insert(raw.end(), row, row + icon.width * 4);
  }
  uLongf packed_size = compressBound(raw.size());
  std::vector<unsigned char> packed(packed_size);
  if (compress2(packed.data(), &packed_size, raw.data(), raw.size(), 9) != Z_OK) return 1;
  packed.resize(packed_size);

  std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<unsigned char> header;
  PutBigEndian(header, static_cast<unsigned long>(icon.width));
  PutBigEndian(header, static_cast<unsigned long>(icon.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", {});

  FILE* out = std::fopen(argv[2], "wb");
  if (!out || std::fwrite(png.data(), 1, png.size(), out) != png.size() || std::fclose(out) != 0) {
    std::perror(argv[2]);
    return 1;
  }
  return 0;
}
