// Whatever a web service answers, no parser of the web features lets an exception out or takes a wrong shape for a
// right one; and without its settings a feature sends nothing, and says which setting it lacks.
#include "lobby/services/web/rank.h"
#include "lobby/services/web/sign_in.h"
#include "lobby/services/web/velmora_archive.h"
#include "lobby/services/web/velmora_rank.h"
#include "lobby/services/web/velmora_signin.h"
#include "lobby/services/web/velmora_task.h"
#include "web_module_test.h"

namespace {

// Each module gets every one of these kinds, including those that belong to other modules, so a
// handler must also stand replies it did not ask for.
constexpr HTTPREQTYPES kKinds[] = {EREQ_ARCHIVE_LIST, EREQ_ARCHIVE_AWARD,      EREQ_MADEL_LIST,
                                   EREQ_RANK,         EREQ_VELMORA_REQ_SIGNIN, EREQ_VELMORA_SIGNIN_TAKE,
                                   EREQ_TASK_LIST,    EREQ_TASK_REWARD,        EREQ_SIGNIN,
                                   EREQ_RANK_PLACES,  EREQ_RANK_LIST};

// The replies go from text that is no JSON, through JSON of the wrong outer type, to objects whose
// fields have the right names and the wrong types: a number as text, an object for a list, null
// inside an award.
std::vector<std::string> malformedReplies() {
    std::vector<std::string> replies = {
        "",
        "null",
        "[]",
        "<html>",
        R"({"code":"0","status":"1","type":"list","data":"x","myrank":{"rank":[]}})",
        R"({"code":[0],"data":[[{"uid":1,"count":{}}],{"0":1}],"myrank":[1,"a"]})",
        R"({"status":1,"type":"list","data":[{"typeid":"2","id":"x","medal":"999999999999999"}]})",
        R"({"code":0,"data":{"day":"9","weeklist":{"a":1},"awardcnf":[1,2,3,4,5]}})",
        R"({"code":0,"message":null,"data":{"today_sign":"yes","times":"1e99","today_send":[],"all_send":{},)"
        R"("awardcnf":{"1":1,"2":{},"3":[],"4":null,"5":true}}})",
        R"({"code":0,"data":[{"t":"js","l":1},{"name":[],"s":{}}]})",
        R"({"code":0,"data":{"zc":12,"js":"1,2,3","rlt":","}})",
        R"({"code":0,"data":{"7":"x","8":[1],"9":{"n":"a","num":null}}})",
    };
    // Balanced brackets 10000 deep are valid JSON, so this one tests nesting depth. The braces in
    // the next reply are not valid, since an object needs a key where the second inner brace
    // stands.
    replies.push_back(std::string(10000, '[') + std::string(10000, ']'));
    replies.push_back("{\"data\":" + std::string(10000, '{') + std::string(10000, '}') + "}");
    return replies;
}

template <typename Module>
void feedEverything(Module& module) {
    for (const std::string& reply : malformedReplies()) {
        for (const HTTPREQTYPES kind : kKinds) {
            EXPECT_NO_THROW(module.OnRespHttpResult(kind, kHttpSucceeded, reply.c_str())) << kind << " " << reply;
            // The same body is sent as a failed request too, because a handler may take another
            // path there.
            EXPECT_NO_THROW(module.OnRespHttpResult(kind, kHttpFailed, reply.c_str()));
        }
    }
}

class BadInput : public WebModuleTest<CVelmoraArchive> {
protected:
    // The test adds no widgets to the page, so handlers also run with their panels absent.
    BadInput() { open(""); }
};

TEST_F(BadInput, NoParserLetsAnExceptionOut) {
    feedEverything(*module);
    // The fixture prepares its own module alone; the others are built here and need the shell and
    // view before the first reply.
    CVelmoraRank rank;
    rank.SetShellView(&stage.shell(), &stage.view());
    feedEverything(rank);
    CVelmoraSignin webSignin;
    webSignin.SetShellView(&stage.shell(), &stage.view());
    feedEverything(webSignin);
    CVelmoraMadel medals;
    medals.SetShellView(&stage.shell(), &stage.view());
    feedEverything(medals);
    CVelmoraTask tasks;
    tasks.SetShellView(&stage.shell(), &stage.view());
    feedEverything(tasks);
    CSignIn signIn;
    signIn.SetShellView(&stage.shell(), &stage.view());
    feedEverything(signIn);
    CRank lobbyRank;
    lobbyRank.SetShellView(&stage.shell(), &stage.view());
    feedEverything(lobbyRank);
    // Not one of the replies may count as a sign-in, even those with code 0 and some award fields.
    EXPECT_TRUE(signIn.records().empty());
}

TEST_F(BadInput, WithoutItsSettingsAFeatureSendsNothingAndSaysWhich) {
    setDeploymentSettings({});
    // With the switch off, sign-in would stop before it looks for its address, and the log would
    // not name the setting.
    data.SetIsOpenSignin(true);
    CVelmoraRank rank;
    CVelmoraTask tasks;
    CSignIn signIn;
    CRank lobbyRank;
    for (LCCFunc* other : std::initializer_list<LCCFunc*>{&rank, &tasks, &signIn, &lobbyRank}) {
        other->SetShellView(&stage.shell(), &stage.view());
    }
    module->ObtainArchiveList();
    rank.ObtainRankList();
    tasks.ObtainTaskList(2);
    signIn.OnRespTempSession(true, kSignInSessionKind, "{x}");
    lobbyRank.ObtainTotalRank();
    // Each of the five calls must still come to an end that counts as a reply, although no request
    // goes out.
    ASSERT_TRUE(awaitReplies(5));
    EXPECT_EQ(web.requests().size(), 0U);
    for (const char* setting : {"web.featureUrl", "web.taskApiUrl", "web.signinUrl", "web.rankUrl"}) {
        EXPECT_TRUE(log.contains(setting)) << setting;
    }
    // An address built from an empty host would show up in the log like this.
    EXPECT_FALSE(log.contains("http:///"));
}

}  // namespace
