// Replies of the web-feature service that several tests play.
#pragma once

// Four rows a list; the player is fifth with 6 wins today, and unplaced by score.
constexpr const char* kRankReply = R"({"code":0,
  "data":[[{"uid":"张晓峰","count":"31"},{"uid":"Lucky7","count":"28"},{"uid":"王小雨","count":"20"},
           {"uid":"李大海","count":"9"}],
          [{"uid":"张晓峰","count":"98000"},{"uid":"Lucky7","count":"76000"},{"uid":"王小雨","count":"54000"},
           {"uid":"李大海","count":"32000"}]],
  "myrank":[{"rank":5,"count":6},{"rank":0,"count":0}]})";

// The daily sign-in, signed in for the third day running; the player is unplaced in its rank.
constexpr const char* kSignupReply = R"({"code":0,"message":"连续签到3天","data":{"today_sign":true,"times":3,
  "today_send":200,"all_send":900,"rank_num":250,"rank_award":0,
  "awardcnf":{"1":"100","2":"150","3":"200","4":"250","5":"300"}}})";
