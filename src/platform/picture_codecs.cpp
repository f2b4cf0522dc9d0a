/*
 * Reads and writes pictures as BMP and JPEG byte buffers. BMP decoding checks every header field
 * through a bounds-checked little-endian reader and expands palette or direct-colour rows into the
 * picture. Any BMP fault throws std::runtime_error with a "BMP: " prefix. BMP encoding writes
 * bottom-up, uncompressed 24-bit or 1-bit files. JPEG work runs through libjpeg with an error
 * manager that longjmps back into a small run function; the caller then destroys the libjpeg state
 * and throws with libjpeg's message behind "JPEG: ".
 */
#include "platform/picture_codecs.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

#include <jpeglib.h>

namespace {

// ---- BMP -------------------------------------------------------------------

constexpr std::size_t kFileHeaderSize = 14;
// Only the first 40 bytes of the info header are read; longer headers are accepted.
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;  // BI_RGB

[[noreturn]] void FailBmp(const std::string& why) { throw std::runtime_error("BMP: " + why); }

// Little-endian fields at fixed offsets; a field past the end means the file is cut short.
class TLittleEndianReader {
public:
    explicit TLittleEndianReader(std::span<const std::uint8_t> data) : Data(data) {}

    std::uint32_t U16(std::uint64_t offset) const { return static_cast<std::uint32_t>(Bytes(offset, 2)); }
    std::uint32_t U32(std::uint64_t offset) const { return static_cast<std::uint32_t>(Bytes(offset, 4)); }
    std::int32_t I32(std::uint64_t offset) const { return static_cast<std::int32_t>(U32(offset)); }

private:
    std::uint64_t Bytes(std::uint64_t offset, int count) const {
        // The offset is checked before the remaining length, so offset + count is never computed
        // and cannot overflow. A 12-byte buffer refuses U32(10) because only 2 bytes remain.
        if (offset > Data.size() || Data.size() - offset < static_cast<std::uint64_t>(count)) {
            FailBmp("file is truncated");
        }
        std::uint64_t value = 0;
        // Bytes are combined from the last one down, so the first byte ends up lowest: 0x34 0x12
        // reads as 0x1234.
        for (int i = count - 1; i >= 0; --i) value = (value << 8) | Data[offset + i];
        return value;
    }

    std::span<const std::uint8_t> Data;
};

// Rows are padded to a multiple of 4 bytes. Width 5 at 24 bits is 15 bytes of pixels, and (120 +
// 31) / 32 * 4 = 16.
std::uint64_t RowStride(std::uint64_t width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

// Writes the low `count` bytes of value, lowest first.
void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Both headers of a bottom-up BI_RGB file plus its palette; pixel rows follow.
std::vector<std::uint8_t> BmpHeaders(const TPicture& picture, int bitsPerPixel,
                                     const std::vector<std::uint32_t>& palette) {
    // Worked in 64 bits so the check below sees totals that a 32-bit size field could not hold.
    const std::uint64_t imageSize = RowStride(picture.Width, bitsPerPixel) * picture.Height;
    const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + 4 * palette.size();
    // The file-size field is 32 bits, so a picture whose file would not fit is refused before
    // anything is written.
    if (imageSize + pixelOffset > std::numeric_limits<std::uint32_t>::max()) FailBmp("picture too large");
    std::vector<std::uint8_t> out;
    out.reserve(pixelOffset + imageSize);
    out.push_back('B');
    out.push_back('M');
    PutLittleEndian(out, static_cast<std::uint32_t>(pixelOffset + imageSize), 4);
    PutLittleEndian(out, 0, 4);  // reserved
    PutLittleEndian(out, pixelOffset, 4);
    PutLittleEndian(out, kInfoHeaderSize, 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(picture.Width), 4);
    // A positive height marks the rows as bottom-up, which is the order both encoders write them
    // in.
    PutLittleEndian(out, static_cast<std::uint32_t>(picture.Height), 4);
    PutLittleEndian(out, 1, 2);  // planes
    PutLittleEndian(out, bitsPerPixel, 2);
    PutLittleEndian(out, kUncompressed, 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(imageSize), 4);
    PutLittleEndian(out, 2835, 4);  // 72 dots per inch, both ways
    PutLittleEndian(out, 2835, 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(palette.size()), 4);
    PutLittleEndian(out, 0, 4);  // all colours important
    for (std::uint32_t colour : palette) PutLittleEndian(out, colour, 4);  // 0x00RRGGBB is B, G, R, 0 in memory
    return out;
}

// ---- JPEG ------------------------------------------------------------------

// libjpeg reports errors through this manager; it jumps back to the caller
// instead of ending the program, keeping the library's message.
struct TJpegErrors {
    // Manager must stay the first member. libjpeg is given a pointer to it, and JumpOnJpegError
    // casts that pointer back to the whole struct.
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX] = "";
};

[[noreturn]] void JumpOnJpegError(j_common_ptr info) {
    auto* errors = reinterpret_cast<TJpegErrors*>(info->err);
    // The message is formatted before the jump, while the libjpeg state it reads is still intact.
    info->err->format_message(info, errors->Message);
    std::longjmp(errors->Jump, 1);
}

// Corrupt-data warnings (a file cut short, a damaged segment) count as errors:
// the decoder would otherwise hand back a picture with invented parts.
void FailOnJpegWarning(j_common_ptr info, int level) {
    // libjpeg passes level -1 for warnings; trace messages come with level 0 or above and are
    // ignored.
    if (level < 0) JumpOnJpegError(info);
}

void InstallJpegErrors(TJpegErrors& errors, jpeg_error_mgr*& slot) {
    // jpeg_std_error installs the standard handlers, and the two set after it replace them.
    slot = jpeg_std_error(&errors.Manager);
    errors.Manager.error_exit = JumpOnJpegError;
    errors.Manager.emit_message = FailOnJpegWarning;
}

// The setjmp frames hold no C++ objects of their own: everything that must be
// released lives with the callers, who clean up after a failed run.
bool RunJpegDecoder(jpeg_decompress_struct& info, TJpegErrors& errors, std::span<const std::uint8_t> data,
                    TPicture& picture, std::vector<std::uint8_t>& row) {
    // setjmp returns nonzero when an error handler jumps back here. The function then reports
    // failure, and the caller destroys the half-built state.
    if (setjmp(errors.Jump)) return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    // Requests three-byte RGB rows, which the row conversion below relies on.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // The output size is only known after jpeg_start_decompress.
    picture = TPicture(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    row.resize(static_cast<std::size_t>(info.output_width) * 3);
    // Reads one scanline per call and converts it straight into the picture row at the current
    // output line.
    while (info.output_scanline < info.output_height) {
        std::uint32_t* out = picture.Row(static_cast<int>(info.output_scanline));
        JSAMPROW rows[] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        for (int x = 0; x < picture.Width; ++x) out[x] = RGB(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
    }
    jpeg_finish_decompress(&info);
    return true;
}

bool RunJpegEncoder(jpeg_compress_struct& info, TJpegErrors& errors, const TPicture& picture, int quality,
                    unsigned char*& buffer, unsigned long& size, std::vector<std::uint8_t>& row) {
    if (setjmp(errors.Jump)) return false;
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(picture.Width);
    info.image_height = static_cast<JDIMENSION>(picture.Height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // TRUE limits the quantization tables to baseline-compatible 8-bit values.
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = TRUE;
    // 1 x 1 sampling on every component keeps colour at full resolution instead of libjpeg's
    // default subsampled chroma.
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    row.resize(static_cast<std::size_t>(picture.Width) * 3);
    while (info.next_scanline < info.image_height) {
        const std::uint32_t* in = picture.Row(static_cast<int>(info.next_scanline));
        for (int x = 0; x < picture.Width; ++x) {
            // Pixels are treated as 0x00RRGGBB, and the top byte is dropped.
            row[3 * x] = static_cast<std::uint8_t>(in[x] >> 16);
            row[3 * x + 1] = static_cast<std::uint8_t>(in[x] >> 8);
            row[3 * x + 2] = static_cast<std::uint8_t>(in[x]);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

}  // namespace

TPicture DecodeBmp(std::span<const std::uint8_t> data) {
    const TLittleEndianReader in(data);
    // The magic bytes are checked first, so short non-BMP input fails as "not a BMP file" rather
    // than as truncated.
    if (data.size() < 2 || data[0] != 'B' || data[1] != 'M') FailBmp("not a BMP file");
    const std::uint32_t pixelOffset = in.U32(10);
    const std::uint32_t headerSize = in.U32(14);
    // The palette offset below uses the stored header size, so the extra fields of a longer header
    // are skipped.
    if (headerSize < kInfoHeaderSize) FailBmp("unsupported header size " + std::to_string(headerSize));
    const std::int32_t width = in.I32(18);
    const std::int32_t storedHeight = in.I32(22);
    const std::uint32_t planes = in.U16(26);
    const int bitsPerPixel = static_cast<int>(in.U16(28));
    const std::uint32_t compression = in.U32(30);
    const std::uint32_t coloursUsed = in.U32(46);

    if (planes != 1) FailBmp("plane count must be 1");
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24 && bitsPerPixel != 32) {
        FailBmp("unsupported bit depth " + std::to_string(bitsPerPixel));
    }
    if (compression != kUncompressed) FailBmp("compressed pictures are not supported");
    // The most negative height is refused because its negation does not fit in int32.
    if (width <= 0 || storedHeight == 0 || storedHeight == std::numeric_limits<std::int32_t>::min()) {
        FailBmp("invalid picture size");
    }
    // A negative stored height means the rows are stored top-down.
    const bool topDown = storedHeight < 0;
    const std::int32_t height = topDown ? -storedHeight : storedHeight;

    // Palette: right after the info header, four bytes (B, G, R, unused) per entry.
    std::vector<std::uint32_t> palette;
    const std::uint64_t paletteOffset = kFileHeaderSize + std::uint64_t{headerSize};
    if (bitsPerPixel <= 8) {
        // For example, 4 bits allows 16 entries, and a colours-used value of 0 means all 16.
        const std::uint32_t maxColours = 1u << bitsPerPixel;
        if (coloursUsed > maxColours) FailBmp("palette larger than the bit depth allows");
        const std::uint32_t count = coloursUsed == 0 ? maxColours : coloursUsed;
        palette.resize(count);
        // The unused fourth byte is masked off, leaving 0x00RRGGBB.
        for (std::uint32_t i = 0; i < count; ++i) palette[i] = in.U32(paletteOffset + 4 * i) & 0xFFFFFFu;
    }
    // The sum is worked in 64 bits, so a huge palette cannot wrap around the comparison.
    if (pixelOffset < paletteOffset + 4 * palette.size()) FailBmp("pixel data overlaps the headers");

    const std::uint64_t stride = RowStride(static_cast<std::uint64_t>(width), bitsPerPixel);
    // Dividing the remaining bytes by the stride, instead of multiplying stride by height, keeps
    // the check free of overflow. With 100 bytes left, stride 16 and height 7, 100 / 16 = 6 < 7,
    // so the file counts as truncated. The stride is never 0 because width and depth are positive.
    if (pixelOffset > data.size() || (data.size() - pixelOffset) / stride < static_cast<std::uint64_t>(height)) {
        FailBmp("file is truncated");
    }

    TPicture picture(width, height);
    for (int y = 0; y < height; ++y) {
        // A bottom-up file stores the last picture row first, so picture row y is read from stored
        // row height - 1 - y.
        const std::uint8_t* row = data.data() + pixelOffset + stride * static_cast<std::uint64_t>(topDown ? y : height - 1 - y);
        std::uint32_t* out = picture.Row(y);
        for (int x = 0; x < width; ++x) {
            if (bitsPerPixel >= 24) {
                // At 32 bits the fourth byte of each pixel is skipped.
                const std::uint8_t* p = row + static_cast<std::size_t>(x) * (bitsPerPixel / 8);
                out[x] = RGB(p[2], p[1], p[0]);
                continue;
            }
            const int bitOffset = x * bitsPerPixel;
            // Pixels fill each byte from its high bit. At 4 bits, x = 3 has bitOffset 12, so it
            // reads byte 1 with shift 8 - 4 - 4 = 0, the low nibble.
            const int shift = 8 - bitsPerPixel - bitOffset % 8;
            const std::uint32_t index = (row[bitOffset / 8] >> shift) & ((1u << bitsPerPixel) - 1);
            // A palette shorter than the bit depth allows can still be indexed past its end by the
            // pixel data, so each index is checked.
            if (index >= palette.size()) FailBmp("colour index outside the palette");
            out[x] = palette[index];
        }
    }
    return picture;
}

TPicture DecodeJpeg(std::span<const std::uint8_t> data) {
    jpeg_decompress_struct info{};
    TJpegErrors errors;
    InstallJpegErrors(errors, info.err);
    TPicture picture;
    std::vector<std::uint8_t> row;
    const bool decoded = RunJpegDecoder(info, errors, data, picture, row);
    // The destroy runs on both paths, after a jump as after success, so libjpeg's memory is
    // released before the throw.
    jpeg_destroy_decompress(&info);
    if (!decoded) throw std::runtime_error(std::string("JPEG: ") + errors.Message);
    return picture;
}

std::vector<std::uint8_t> EncodeBmp24(const TPicture& picture) {
    std::vector<std::uint8_t> out = BmpHeaders(picture, 24, {});
    // For width 5, the stride of 16 minus 15 bytes of pixels leaves 1 padding byte per row.
    const std::size_t padding = RowStride(picture.Width, 24) - 3 * static_cast<std::size_t>(picture.Width);
    for (int y = picture.Height - 1; y >= 0; --y) {
        // The low three bytes of 0x00RRGGBB, written lowest first, give the B, G, R order BMP
        // stores.
        for (int x = 0; x < picture.Width; ++x) PutLittleEndian(out, picture.At(x, y), 3);
        out.insert(out.end(), padding, 0);
    }
    return out;
}

std::vector<std::uint8_t> EncodeBmp1(const TPicture& picture) {
    constexpr std::uint32_t kWhite = 0xFFFFFF;
    // Palette index 0 is black and 1 is white. Only pixels exactly equal to white set a bit; every
    // other colour comes out black.
    std::vector<std::uint8_t> out = BmpHeaders(picture, 1, {0x000000, kWhite});
    const std::size_t stride = RowStride(picture.Width, 1);
    for (int y = picture.Height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(stride, 0);
        for (int x = 0; x < picture.Width; ++x) {
            // The leftmost pixel goes into the high bit of its byte, the same order the decoder's
            // shift reads.
            if (picture.At(x, y) == kWhite) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

std::vector<std::uint8_t> EncodeJpeg(const TPicture& picture, int quality) {
    jpeg_compress_struct info{};
    TJpegErrors errors;
    InstallJpegErrors(errors, info.err);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::vector<std::uint8_t> row;
    const bool encoded = RunJpegEncoder(info, errors, picture, quality, buffer, size, row);
    jpeg_destroy_compress(&info);
    std::vector<std::uint8_t> out;
    // The buffer filled through jpeg_mem_dest is copied out and freed whether or not encoding
    // succeeded.
    if (encoded) out.assign(buffer, buffer + size);
    std::free(buffer);
    // The throw comes after the free, so a failed encode does not keep the partial buffer.
    if (!encoded) throw std::runtime_error(std::string("JPEG: ") + errors.Message);
    return out;
}
