// The head-portrait panel: the player picks one of the portrait props he holds, or the built-in portrait, and the
// choice is sent as the use of that prop. Its screen owns it, and passes on its view, every frame and widget command,
// and the lobby's props replies and the web replies.
#pragma once

#include "lobby/services/hint.h"
#include "lobby/services/props/prop_logic.h"

namespace FaceKey {

constexpr const char* kOpen = "KW_BTN_CHANGE_HEADPORTRAIT";
constexpr const char* kPanel = "KW_GUI_CHANGE_HEAD_PORTRAIT";
constexpr const char* kList = "KW_FACE_MANAGER_PANEL";
constexpr const char* kTemplate = "DFace";
constexpr const char* kPicture = "KW_HEADPORTRAIT";
constexpr const char* kTimeBack = "KW_HP_BACK";
constexpr const char* kTime = "KW_HP_TEXT";
constexpr const char* kConfirm = "KW_BTN_CHANGE_HEADPORTRAIT_CHANGE";
constexpr const char* kCancel = "KW_BTN_CHANGE_HEADPORTRAIT_CANCEL";
// The built-in portraits, a frame for each sex.
constexpr const char* kBuiltInFaces = "Share.PlayerFace";

}  // namespace FaceKey

struct TFaceManager {
    uint32_t propId = 0;
    std::string text;
    std::map<std::string, std::string> fields;
    uint8_t sex = 1;
    int64_t expiryTime = 0;
};

class CFaceManager : public HintedModule, public CPropLogic {
public:
    // The built-in portrait's id is this minus the sex character.
    static constexpr uint32_t kBuiltInBase = 90050;

    static CFaceManager* CreateFaceManager();
    static void ReleaseFaceManager(CFaceManager* module);

    void SetShellView(IGameShell* shell, IGameView* view) override;

    virtual void OnInitFaceManager();
    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual bool OnUpdate(float dt);
    virtual std::string GetFaceUIKeyword(uint32_t propId);
    bool ShowUsePropResult(int code, uint32_t propId, const Fields& fields) override;
    virtual std::string GetFaceMangerDUIKey(uint32_t propId);
    virtual bool ShowFaceManager(BOOL show);
    virtual bool ClearFaceManagers();
    virtual void AppendFaceManagers();
    virtual void AppendFaceManager(uint32_t propId);
    virtual void UpdateFaceManagers();
    virtual bool UpdateFaceManager(uint32_t propId);
    virtual void ShowFaceExpirationTime(const TPROP& prop);
    bool UpdateSelfPropUI(const Props& props) override;
    bool ShowHttpResultErr(int code, const std::string& text) override;
    bool ShowPlayerPropsDataErr(int flag, const std::string& text) override;
    // Every use reply ends the confirm's loading, also one that reaches no other hook.
    bool OnRespUseProp(LONG result, const char* text) override;

    const std::vector<TFaceManager>& GetAllFaceManagerInfos() const { return faces_; }
    bool GetFaceManagerInfo(uint32_t propId, TFaceManager& face) const;
    void AddFaceManagerInfo(const TFaceManager& face) { faces_.push_back(face); }
    void ClearFaceManagerInfos() { faces_.clear(); }
    uint32_t selected() const { return selected_; }

private:
    void enableConfirm(bool enabled);

    std::vector<TFaceManager> faces_;
    uint32_t selected_ = 0;
};
