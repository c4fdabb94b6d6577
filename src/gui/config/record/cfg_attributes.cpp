// The attributes that all widget types share, as a layout file or an update gives them.
#include "gui/config/record/typed_cfg.h"

namespace {

void readPlainFields(const FieldReader& read, CLCFG& store) {
    read("Type", store.type);
    read("ID", store.id);
    if (!read("Key", store.key)) {
        read("Keyword", store.key);
    }
    read("Caption", store.caption);
    read("Render", store.render);
    read("Capture", store.capture);
    read("DragDrop", store.dragDrop);
    read("Filling", store.filling);
    if (read("Scale", store.scaleX)) {
        store.scaleY = store.scaleX;
    } else {
        read("ScaleX", store.scaleX);
        read("ScaleY", store.scaleY);
    }
    read("FlipX", store.flipX);
    read("FlipY", store.flipY);
    read("SkewX", store.skewX);
    read("SkewY", store.skewY);
    read("Rotation", store.rotation);
    read("HorAlign", store.horAlign);
    read("VerAlign", store.verAlign);
    read("Offset", store.offset);
    read("Res", store.res);
    read("PlayAni", store.playAni);
    read("AutoRelease", store.autoRelease);
    read("TV", store.tv);
    read("InAnimationID", store.inAnimationId);
    read("OutAnimationID", store.outAnimationId);
}

// True when a size is given, which leaves the corners unread.
bool readSizeOrCorners(const FieldReader& read, CLCFG& store) {
    if (read("Size", store.size)) {
        return true;
    }
    read("StartSizeAlign", store.startSizeAlign);
    read("StartOffset", store.startOffset);
    read("EndSizeAlign", store.endSizeAlign);
    read("EndOffset", store.endOffset);
    return false;
}

}  // namespace

bool CCfg::LoadSelf(const std::string& prefix) {
    const FieldReader read(store_->element);
    readPlainFields(read, *store_);
    store_->fixSize = readSizeOrCorners(read, *store_);
    if (!prefix.empty()) {
        store_->key = prefix + "/" + store_->key;
    }
    OnLoadAttribute();
    return true;
}

bool CCfg::UpdateAttribute(const std::string& name, const std::string& value) {
    const FieldReader read(name, value.c_str());
    readPlainFields(read, *store_);
    readSizeOrCorners(read, *store_);
    if (!read.foundAny()) {
        OnUpdateAttribute(name, value);
    }
    return read.foundAny();
}
