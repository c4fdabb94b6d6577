// The layout type "Gui": a plain widget that serves as a picture, a container or a touch area.
#pragma once

#include "gui/config/record/typed_cfg.h"
#include "gui/config/types/binding.h"

class CGUICfg : public TypedCfg {
public:
    // The sound played when a touch goes down on the widget.
    std::string effect;

protected:
    void readFields(const FieldReader& read) override { read("Effect", effect); }
};

class CCfgGUI : public Binding<GUI, CGUICfg> {
public:
    void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;
};
