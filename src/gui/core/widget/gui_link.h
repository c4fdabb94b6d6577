// A pointer to a widget that reads as null once the widget is destroyed. It keeps nothing alive.
#pragma once

#include <memory>

class GUI;

class GuiLink {
public:
    GuiLink() = default;
    GuiLink(const GUI* widget);

    GUI* get() const { return cell_ ? *cell_ : nullptr; }
    GUI* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::shared_ptr<GUI*> cell_;
};
