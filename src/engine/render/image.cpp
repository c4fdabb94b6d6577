/*
 * Turns PNG or JPEG bytes into RGBA pixels and back, and converts pixels to and from premultiplied
 * alpha. Both directions pass through an SDL surface and a stream over memory, so no file is
 * touched. Owning pointers free surfaces and streams on every return, and a failure comes out as
 * an empty optional or string.
 */
#include "engine/render/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8\xff";
constexpr int kJpegQuality = 90;
constexpr int kBitsPerPixel = 32;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)>;

// The codecs would start themselves, but not safely from two threads.
void startCodecs() {
    // A local static is initialised once even if threads arrive together; the others wait until it
    // is done.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Surface decodeSurface(std::string_view bytes) {
    const bool isPng = bytes.starts_with(kPngSignature);
    // SDL takes the length as an int, so longer input is refused. The signature also picks the
    // codec below.
    if (bytes.size() > INT_MAX || !(isPng || bytes.starts_with(kJpegSignature))) {
        return {nullptr, SDL_FreeSurface};
    }
    startCodecs();
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_FreeRW);
    return {isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface};
}

// The stream keeps a pointer to the string, which must therefore outlive it and stay where it is.
Stream streamAppendingTo(std::string& bytes) {
    Stream stream(SDL_AllocRW(), SDL_FreeRW);
    stream->hidden.unknown.data1 = &bytes;
    // SDL wants a plain function pointer, so the lambda captures nothing and finds the string
    // through data1. It returns the number of items, not bytes, to report a full write.
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // Tells SDL that the stream cannot seek, as it can only append.
    stream->seek = [](SDL_RWops*, Sint64, int) { return Sint64{-1}; };
    return stream;
}

}  // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
    const Surface decoded = decodeSurface(bytes);
    // Checked before the conversion, so an oversized image costs no second copy. A side of exactly
    // 8192 passes.
    if (!decoded || decoded->w > kMaxSide || decoded->h > kMaxSide) {
        return std::nullopt;
    }
    // Brings palettes and other layouts to four bytes a pixel in the order red, green, blue,
    // alpha, which the copy into Color4 needs.
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) {
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    for (int y = 0; y < image.height; ++y) {
        // The pitch is the length of a surface row in bytes and may include padding. The image has
        // none, so the rows are copied one at a time.
        const char* row = static_cast<const char*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        std::memcpy(&image.at(0, y), row, image.width * sizeof(Color4));
    }
    return image;
}

std::string Image::encode(ImageFormat format) const {
    if (pixels.empty()) {
        return {};
    }
    startCodecs();
    // The surface is only read.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4*>(pixels.data()), width, height, kBitsPerPixel,
                                           width * static_cast<int>(sizeof(Color4)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) {
        return {};
    }
    std::string bytes;
    const Stream stream = streamAppendingTo(bytes);
    // The 0 leaves the stream open after saving, because its owner here frees it.
    const int result = format == ImageFormat::kPng ? IMG_SavePNG_RW(surface.get(), stream.get(), 0)
                                                   : IMG_SaveJPG_RW(surface.get(), stream.get(), 0, kJpegQuality);
    // A failed save may already have appended bytes, so they are dropped rather than returned as a
    // broken file.
    return result == 0 ? bytes : std::string();
}

void Image::premultiply() {
    for (Color4& pixel : pixels) {
        if (pixel.a != kOpaque) {
            pixel = premultiplied({pixel.r, pixel.g, pixel.b}, pixel.a);
        }
    }
}

void Image::unpremultiply() {
    for (Color4& pixel : pixels) {
        // Zero alpha would divide by zero and has no colour left to restore; opaque pixels would
        // not change. At half alpha the gain is about 2, so a channel of 60 returns to about 120.
        if (pixel.a != 0 && pixel.a != kOpaque) {
            const auto restored = [gain = float{kOpaque} / pixel.a](float channel) {
                return toChannel(channel * gain);
            };
            pixel = {restored(pixel.r), restored(pixel.g), restored(pixel.b), pixel.a};
        }
    }
}

}  // namespace engine
