#pragma once

class Switch;

// Hears the changes of an editor table's switch rows; the switch's tag tells them apart.
class EditorSwitchDelegate {
public:
    virtual ~EditorSwitchDelegate() = default;
    virtual void valueChanged(Switch* sender) {}
};
