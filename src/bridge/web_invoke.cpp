#include "bridge/web_invoke.h"

#include "bridge/java_methods.h"
#include "bridge/java_texts.h"

namespace {

// What the Java side gets where an operation has no address or no title.
constexpr const char* kNoAddress = "url";
constexpr const char* kNoTitle = "name";

void invokeWithoutArea(java::WebOperation operation, const char* address) {
    java::kWebInvoke(java::text(address), kNoTitle, 0, 0, 0, -1, 0, 0, operation);
}

}  // namespace

void WebInvoke::openURL(const char* url) {
    invokeWithoutArea(java::kOpenUrl, url);
}

void WebInvoke::requestWebPage(const char* url, int height, int width, int c, int d, int x, int y) {
    java::kWebInvoke(java::text(url), kNoTitle, width, height, c, d, x, y, java::kShowWebPage);
}

void WebInvoke::requestLocalWebPage(const char* page, const char* extension, const char* title, int width, int height,
                                    int c, int d, int x, int y, bool /*unused*/) {
    java::kWebInvoke(java::text(page) + "." + java::text(extension), java::text(title), width, height, c, d, x, y,
                     java::kShowLocalPage);
}

void WebInvoke::cancelWebPage() {
    invokeWithoutArea(java::kCloseWebPage, kNoAddress);
}

void WebInvoke::refresh() {
    invokeWithoutArea(java::kRefreshWebPage, kNoAddress);
}
