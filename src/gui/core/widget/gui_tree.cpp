// A widget's place in the tree. The record does the work; attaching a child needs the node.
#include "gui/core/widget/gui_atr.h"

HGUI GUI::SetOwner(HGUI owner) {
    m_lpAtr->SetOwner(owner);
    return owner;
}

BOOL GUI::TestAncestorOf(HGUI widget) const {
    const HGUI parent = GetParent();
    return parent && (parent == widget || parent->TestAncestorOf(widget));
}

HGUI GUI::GetOwner() const {
    return m_lpAtr->GetOwner();
}

HGUI GUI::GetParent() const {
    return m_lpAtr->GetParent();
}

int GUI::GetChildTotal() const {
    return m_lpAtr->GetChildTotal();
}

HGUI GUI::GetChildByIndex(UINT index) const {
    return m_lpAtr->GetChildByIndex(index);
}

HGUI GUI::GetChildByCaption(LPCSTR caption) const {
    return m_lpAtr->GetChildByCaption(caption);
}

HGUI GUI::GetNextChild(HGUI child) const {
    return m_lpAtr->GetNextChild(child);
}

HGUI GUI::GetPrevChild(HGUI child) const {
    return m_lpAtr->GetPrevChild(child);
}

int GUI::GetIndexByChild(HGUI child) const {
    return m_lpAtr->GetIndexByChild(child);
}

BOOL GUI::FindChild(HGUI child, BOOL deep) const {
    return m_lpAtr->FindChild(child, deep);
}

BOOL GUI::AppendChild(HGUI child, FLOAT x, FLOAT y) {
    requireNode();
    return m_lpAtr->AppendChild(child, x, y);
}

BOOL GUI::InsertChild(HGUI child, FLOAT x, FLOAT y, HGUI sibling, BOOL after) {
    requireNode();
    return m_lpAtr->InsertChild(child, x, y, sibling, after);
}

BOOL GUI::InsertChildByIndex(HGUI child, FLOAT x, FLOAT y, UINT index, BOOL after) {
    requireNode();
    return m_lpAtr->InsertChildByIndex(child, x, y, index, after);
}

BOOL GUI::InsertChildByCaption(HGUI child, FLOAT x, FLOAT y, LPCSTR caption, BOOL after) {
    requireNode();
    return m_lpAtr->InsertChildByCaption(child, x, y, caption, after);
}

HGUI GUI::RemoveChild(HGUI child, BOOL release) {
    return m_lpAtr->RemoveChild(child, release);
}

UINT GUI::RemoveChildByCaption(LPCSTR caption, BOOL all, BOOL release) {
    return m_lpAtr->RemoveChildByCaption(caption, all, release);
}

UINT GUI::RemoveAllChilds(BOOL release) {
    return m_lpAtr->RemoveAllChilds(release);
}

void GUI::ReverseChilds() {
    m_lpAtr->ReverseChilds();
}

HGUI GUI::RemoveSelf(BOOL release) {
    if (release && !GetNode() && !m_lpAtr->isUnlinked()) {
        delete this;
        return nullptr;
    }
    return m_lpAtr->RemoveSelf(release);
}

BOOL GUI::BringToTop() {
    return GetParent() && GetParent()->m_lpAtr->BringChildToTop(this);
}

BOOL GUI::BringToBottom() {
    return GetParent() && GetParent()->m_lpAtr->BringChildToBottom(this);
}

BOOL GUI::BringToPre(HGUI sibling) {
    return GetParent() && GetParent()->m_lpAtr->BringChildToIndex(this, sibling);
}
