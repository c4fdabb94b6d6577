// A pointer to a widget that reads as null once the widget is destroyed. It keeps nothing alive.
//
// The widget's record lists the links to it, and clears them as it goes: a link costs no allocation, which matters
// as every attached widget holds one to its owner. GL thread only, like the widgets.
#pragma once

class CGAtr;
class GUI;

class GuiLink {
public:
    GuiLink() = default;
    GuiLink(const GUI* widget);
    GuiLink(const GuiLink& other) : GuiLink() { follow(other); }
    GuiLink& operator=(const GuiLink& other) {
        if (this != &other) {
            leave();
            follow(other);
        }
        return *this;
    }
    ~GuiLink() { leave(); }

    GUI* get() const { return target_; }
    GUI* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    friend class CGAtr;

    // Joins the list of the widget that the other link reads.
    void follow(const GuiLink& other);
    void leave();

    GUI* target_ = nullptr;
    CGAtr* record_ = nullptr;  // whose list holds the link; null when in none
    GuiLink* previous_ = nullptr;
    GuiLink* next_ = nullptr;
};
