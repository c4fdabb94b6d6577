#include "engine/render/texture_page.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {
namespace {

// A side that is a power of two keeps the texture coordinates of every texel exact.
constexpr int kPageSide = 512;
constexpr int kBorder = 1;
// Shelves are made a little higher than the first picture on them, so that texts of nearly one height share them.
constexpr int kShelfStep = 4;
constexpr size_t kSparePages = 2;

struct Span {
    int x = 0;
    int width = 0;
};

// A row of areas of one height. Its free spans are in order and never touch.
struct Shelf {
    int y = 0;
    int height = 0;
    std::vector<Span> free;

    bool isEmpty() const { return free.size() == 1 && free.front().width == kPageSide; }

    std::optional<int> take(int width) {
        const auto span = std::ranges::find_if(free, [&](const Span& one) { return one.width >= width; });
        if (span == free.end()) {
            return std::nullopt;
        }
        const int x = span->x;
        span->x += width;
        span->width -= width;
        if (span->width == 0) {
            free.erase(span);
        }
        return x;
    }

    void give(int x, int width) {
        auto next = std::ranges::find_if(free, [&](const Span& one) { return one.x > x; });
        next = free.insert(next, {x, width});
        if (next + 1 != free.end() && next->x + next->width == (next + 1)->x) {
            next->width += (next + 1)->width;
            free.erase(next + 1);
        }
        if (next != free.begin() && (next - 1)->x + (next - 1)->width == next->x) {
            (next - 1)->width += next->width;
            free.erase(next);
        }
    }
};

struct Page {
    RefPtr<Texture> texture;
    std::vector<Shelf> shelves;  // from the top
    int top = 0;                 // the first row below every shelf
    size_t pictures = 0;

    std::optional<std::pair<int, int>> take(int width, int height) {
        Shelf* best = nullptr;
        for (Shelf& shelf : shelves) {
            const bool fits = shelf.height >= height && shelf.height <= height + height / 2;
            if (fits && (!best || shelf.height < best->height) &&
                std::ranges::any_of(shelf.free, [&](const Span& span) { return span.width >= width; })) {
                best = &shelf;
            }
        }
        if (!best) {
            const int shelfHeight = std::min((height + kShelfStep - 1) / kShelfStep * kShelfStep, kPageSide);
            if (top + shelfHeight > kPageSide) {
                return std::nullopt;
            }
            shelves.push_back({top, shelfHeight, {{0, kPageSide}}});
            top += shelfHeight;
            best = &shelves.back();
        }
        const int x = *best->take(width);
        ++pictures;
        return std::pair(x, best->y);
    }

    // The shelves at the bottom that hold nothing go, so that pictures of other heights can use their rows.
    void give(int x, int y, int width) {
        const auto shelf = std::ranges::find_if(shelves, [&](const Shelf& one) { return one.y == y; });
        shelf->give(x, width);
        --pictures;
        while (!shelves.empty() && shelves.back().isEmpty()) {
            top = shelves.back().y;
            shelves.pop_back();
        }
    }
};

struct Released {
    Texture* texture;
    int x;
    int y;
    int width;
    uint64_t submissions;  // when it was let go
};

class Pages {
public:
    static Pages& instance() {
        static auto* const pages = new Pages;
        return *pages;
    }

    // The top left of the area, border included, and its texture.
    std::pair<RefPtr<Texture>, std::pair<int, int>> take(int width, int height) {
        reclaim();
        for (Page& page : pages_) {
            if (const auto place = page.take(width, height)) {
                return {page.texture, *place};
            }
        }
        Page& page = pages_.emplace_back();
        page.texture = Texture::fromImage(Image(kPageSide, kPageSide));
        return {page.texture, *page.take(width, height)};
    }

    void give(Texture* texture, int x, int y, int width) {
        released_.push_back({texture, x, y, width, Renderer::instance().submissions()});
    }

    size_t pageCount() {
        reclaim();
        return pages_.size();
    }

    size_t pictureCount() {
        reclaim();
        size_t count = 0;
        for (const Page& page : pages_) {
            count += page.pictures;
        }
        return count;
    }

private:
    // What was let go before the last submissions were drawn is free, and a page that holds nothing goes.
    void reclaim() {
        const uint64_t now = Renderer::instance().submissions();
        std::erase_if(released_, [&](const Released& area) {
            if (area.submissions == now) {
                return false;
            }
            const auto page =
                std::ranges::find_if(pages_, [&](const Page& one) { return one.texture == area.texture; });
            page->give(area.x, area.y, area.width);
            return true;
        });
        // A few pages that hold nothing stay, so that texts that come and go, or a screen built again, need not make
        // and upload a page each time.
        size_t empty = 0;
        std::erase_if(pages_, [&](const Page& page) { return page.pictures == 0 && ++empty > kSparePages; });
    }

    std::vector<Page> pages_;
    std::vector<Released> released_;
};

// The picture with a border of copies of its edge texels.
Image withBorder(const Image& image) {
    Image bordered(image.width + 2 * kBorder, image.height + 2 * kBorder);
    for (int y = 0; y < bordered.height; ++y) {
        const int fromY = std::clamp(y - kBorder, 0, image.height - 1);
        for (int x = 0; x < bordered.width; ++x) {
            bordered.at(x, y) = image.at(std::clamp(x - kBorder, 0, image.width - 1), fromY);
        }
    }
    return bordered;
}

}  // namespace

PagedPicture PagedPicture::place(const Image& image) {
    if (image.pixels.empty()) {
        return {};
    }
    const Image bordered = withBorder(image);
    if (std::max(bordered.width, bordered.height) > kLargestShared) {
        return {Texture::fromImage(image), 0, 0, image.width, image.height, false};
    }
    auto [texture, corner] = Pages::instance().take(bordered.width, bordered.height);
    texture->replaceArea(corner.first, corner.second, bordered);
    return {std::move(texture), corner.first + kBorder, corner.second + kBorder, image.width, image.height, true};
}

PagedPicture::PagedPicture(RefPtr<Texture> texture, int x, int y, int width, int height, bool shared)
    : texture_(std::move(texture)), x_(x), y_(y), width_(width), height_(height), shared_(shared) {}

PagedPicture::PagedPicture(PagedPicture&& other) noexcept
    : texture_(std::move(other.texture_)),
      x_(other.x_),
      y_(other.y_),
      width_(other.width_),
      height_(other.height_),
      shared_(std::exchange(other.shared_, false)) {}

PagedPicture& PagedPicture::operator=(PagedPicture&& other) noexcept {
    if (this != &other) {
        release();
        texture_ = std::move(other.texture_);
        x_ = other.x_;
        y_ = other.y_;
        width_ = other.width_;
        height_ = other.height_;
        shared_ = std::exchange(other.shared_, false);
    }
    return *this;
}

PagedPicture::~PagedPicture() {
    release();
}

void PagedPicture::release() {
    if (shared_ && texture_) {
        Pages::instance().give(texture_.get(), x_ - kBorder, y_ - kBorder, width_ + 2 * kBorder);
    }
    shared_ = false;
    texture_ = nullptr;
}

Rect PagedPicture::area() const {
    if (!shared_) {
        return {0, 0, 1, 1};
    }
    constexpr float kSide = kPageSide;
    return {static_cast<float>(x_) / kSide, static_cast<float>(y_) / kSide, static_cast<float>(width_) / kSide,
            static_cast<float>(height_) / kSide};
}

size_t PagedPicture::pageCount() {
    return Pages::instance().pageCount();
}

size_t PagedPicture::sharedCount() {
    return Pages::instance().pictureCount();
}

}  // namespace engine
