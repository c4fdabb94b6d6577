// The kind of a web request, which comes back with its reply. Every module hears every reply and picks its own kinds,
// so the numbers are distinct across the program. Modules name their further kinds themselves.
#pragma once

using HTTPREQTYPES = int;

// The start-up requests.
constexpr HTTPREQTYPES EREQ_LOG_OPEN_APP = 1;
constexpr HTTPREQTYPES EREQ_GAME_INFO = 2;
constexpr HTTPREQTYPES EREQ_NEW_GAME_INFO = 3;
constexpr HTTPREQTYPES EREQ_LOG_APP_VERSION = 4;

// The platform's web features.
constexpr HTTPREQTYPES EREQ_ARCHIVE_LIST = 1012;
constexpr HTTPREQTYPES EREQ_ARCHIVE_AWARD = 1013;
constexpr HTTPREQTYPES EREQ_MADEL_LIST = 1014;
constexpr HTTPREQTYPES EREQ_MADEL_PUSH = 1015;
constexpr HTTPREQTYPES EREQ_MADEL_SHOW = 1016;
constexpr HTTPREQTYPES EREQ_MADEL_CANCEL = 1017;
constexpr HTTPREQTYPES EREQ_RANK = 1020;
constexpr HTTPREQTYPES EREQ_VELMORA_REQ_SIGNIN = 1030;
constexpr HTTPREQTYPES EREQ_VELMORA_SIGNIN_TAKE = 1031;

// A reply's status. With a failure, its text is the error.
constexpr int kHttpSucceeded = 0;
constexpr int kHttpFailed = 1;
