// Web pages: in the system's browser, or in a web view over the game. Sizes and offsets are screen pixels; callers
// pass 0 for c and d.
#pragma once

class WebInvoke {
public:
    static void openURL(const char* url);
    // The height comes first here, unlike below.
    static void requestWebPage(const char* url, int height, int width, int c, int d, int x, int y);
    static void requestLocalWebPage(const char* page, const char* extension, const char* title, int width, int height,
                                    int c, int d, int x, int y, bool unused);
    static void cancelWebPage();
    static void refresh();
};
