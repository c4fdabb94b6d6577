// Marks a widget as a text field: its edit box then reports to it and, in its name, to its owner.
#pragma once

class EditListener {
public:
    // Follows the command that reports the Return key.
    virtual void OnEditReturn() = 0;

protected:
    ~EditListener() = default;
};
