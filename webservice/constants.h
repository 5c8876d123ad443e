/*
 * Holds only read-only values. Every member except URL_BASE is an inline constexpr view over a
 * literal, so all translation units share one definition and nothing runs at start. URL_BASE reads
 * its setting on its first call and keeps the result. The web paths have no leading slash and end
 * where a value or query text is appended, so the base's required trailing slash gives exactly one
 * slash at the join. The texts are UTF-16 views, and a view's size counts no terminating zero.
 */
#pragma once
#include <string>
#include <string_view>

// The program's one table of read-only texts: the web-service paths that
// follow the base address, the sub-mesh names and the user-interface texts in
// English (_EN), Traditional Chinese (_TC) and Simplified Chinese (_SC).
// Punctuation, the digit 3 and the blanks inside the Chinese texts are ASCII.
// Some texts are read by nothing yet; they stay with their exact text.
namespace Constants {

// The web-service base address (http or https, ending in "/"), from the
// setting KAVLEN_URL_BASE. A missing or malformed setting ends the program
// with a clear message.
const std::string& URL_BASE();

// Web paths, appended to URL_BASE.
inline constexpr std::string_view PATH_GEN_LOGON_TOKEN = "tavoro-sarvane-api/service/GenLogonToken?";
// For example, a base "<base>/" with this path and token "ab" gives
// "<base>/tavoro-sarvane-api/data/toc.json?token=ab"; nothing here escapes the token.
inline constexpr std::string_view PATH_TOC = "tavoro-sarvane-api/data/toc.json?token=";
inline constexpr std::string_view PATH_TOC_WIN_E = "tavoro-sarvane-api/data/toc_win_e.json?token=";
// The stock code is appended directly after "code="; the quote path lies under service/ and the
// chart path under proxy/, both under the same base.
inline constexpr std::string_view PATH_STOCK_QUOTE = "tavoro-sarvane-api/service/StockQuote?code=";
inline constexpr std::string_view PATH_STOCK_CHART = "tavoro-sarvane-api/proxy/StockChart.jsp?code=";
// Unlike the others this ends in "/", so what follows is a path segment such as a file name, not a
// query value; the toc paths lie under the same prefix.
inline constexpr std::string_view PATH_DATA = "tavoro-sarvane-api/data/";
// The tmpjson paths all end in "token=" and take the logon token the same way as PATH_TOC.
inline constexpr std::string_view PATH_AD_BOX = "tavoro-sarvane-api/tmpjson/getAdBox.json?token=";
inline constexpr std::string_view PATH_WATCH_BANNER = "tavoro-sarvane-api/tmpjson/getWatchBanner.json?token=";
inline constexpr std::string_view PATH_COMMENTARY = "tavoro-sarvane-api/tmpjson/getCommentary.json?token=";
inline constexpr std::string_view PATH_COMPANY_INFO = "tavoro-sarvane-api/tmpjson/getCompanyInfo.json?token=";
inline constexpr std::string_view PATH_WINDOW_VERSION = "tavoro-sarvane-api/tmpjson/getWindowVersion.json?token=";

// Sub-mesh names.
inline constexpr std::string_view SUBMESH_ZINNER = "ZInner";
// Names are kept exactly as written, capitals included (ZInner, ARing).
inline constexpr std::string_view SUBMESH_DEFAULT = "Default";
inline constexpr std::string_view SUBMESH_ARING = "ARing";

// User-interface texts.
inline constexpr std::u16string_view TXT_REALTIME_QUOTE_EN = u"Real-time Quote";
// In this block each message comes as EN, SC, TC; the suffix, not the position, tells the
// language.
inline constexpr std::u16string_view TXT_REALTIME_QUOTE_SC = u"即时报价";
inline constexpr std::u16string_view TXT_REALTIME_QUOTE_TC = u"即時報價";
inline constexpr std::u16string_view TXT_DELAY_QUOTE_EN = u"Delay Quote";
inline constexpr std::u16string_view TXT_DELAY_QUOTE_SC = u"延迟报价";
inline constexpr std::u16string_view TXT_DELAY_QUOTE_TC = u"延遲報價";
// All three Last Update forms end in a colon with no blank after it, so any blank before what
// follows is the caller's to add.
inline constexpr std::u16string_view TXT_LAST_UPDATE_EN = u"Last Update:";
inline constexpr std::u16string_view TXT_LAST_UPDATE_SC = u"更新时间:";
inline constexpr std::u16string_view TXT_LAST_UPDATE_TC = u"更新時間:";
inline constexpr std::u16string_view TXT_STOCK_NOT_FOUND_EN = u"Stock not found";
inline constexpr std::u16string_view TXT_STOCK_NOT_FOUND_SC = u"库存未找到";
inline constexpr std::u16string_view TXT_STOCK_NOT_FOUND_TC = u"庫存未找到";
inline constexpr std::u16string_view TXT_CONFIRM_LOGOUT_EN = u"Are You Sure You Want To Logout?";
inline constexpr std::u16string_view TXT_CONFIRM_LOGOUT_SC = u"难道你真的想要退出?";
inline constexpr std::u16string_view TXT_CONFIRM_LOGOUT_TC = u"難道你真的想要退出?";
inline constexpr std::u16string_view TXT_CANCEL_EN = u"Cancel";
// The SC and TC forms of Cancel are the same text, still kept as two constants so each language
// has its own.
inline constexpr std::u16string_view TXT_CANCEL_SC = u"取消";
inline constexpr std::u16string_view TXT_CANCEL_TC = u"取消";
inline constexpr std::u16string_view TXT_OK_EN = u"Ok";
inline constexpr std::u16string_view TXT_OK_SC = u"确定";
inline constexpr std::u16string_view TXT_OK_TC = u"確定";
inline constexpr std::u16string_view TXT_BLANK_LOGIN_EN = u"Blank Username or Password";
inline constexpr std::u16string_view TXT_BLANK_LOGIN_SC = u"用户名或密码空白";
inline constexpr std::u16string_view TXT_BLANK_LOGIN_TC = u"用戶名或密碼空白";
inline constexpr std::u16string_view TXT_WRONG_LOGIN_EN = u"Wrong Username or Password";
inline constexpr std::u16string_view TXT_WRONG_LOGIN_SC = u"错误的用户名或密码";
inline constexpr std::u16string_view TXT_WRONG_LOGIN_TC = u"錯誤的用戶名或密碼";
inline constexpr std::u16string_view TXT_CONNECTION_ERROR_EN = u"Connection Error";
inline constexpr std::u16string_view TXT_CONNECTION_ERROR_SC = u"连接错误";
inline constexpr std::u16string_view TXT_CONNECTION_ERROR_TC = u"連接錯誤";
inline constexpr std::u16string_view TXT_ALREADY_ON_WATCH_LIST_EN = u"Item already on the watch page list";
inline constexpr std::u16string_view TXT_ALREADY_ON_WATCH_LIST_SC = u"项目已被加进监察表上";
inline constexpr std::u16string_view TXT_ALREADY_ON_WATCH_LIST_TC = u"項目已被加進監察表上";
inline constexpr std::u16string_view TXT_UPDATE_FAILED_EN = u"Update Failed. Please try again later!";
inline constexpr std::u16string_view TXT_UPDATE_FAILED_SC = u"连接错误";
inline constexpr std::u16string_view TXT_UPDATE_FAILED_TC = u"連接錯誤";
// The EN form ends in a blank and a colon, while the SC and TC forms end with no punctuation.
inline constexpr std::u16string_view TXT_NO_DATA_FOR_STOCKS_EN = u"Could not retrieve data for following stocks :";
inline constexpr std::u16string_view TXT_NO_DATA_FOR_STOCKS_SC = u"无法检索下列库存数据";
inline constexpr std::u16string_view TXT_NO_DATA_FOR_STOCKS_TC = u"無法檢索數據下列股票";
// The _1 and _2 texts are two lines of one message; the limit 3 is written into each _1 form, so a
// change to the limit means changing all three.
inline constexpr std::u16string_view TXT_WATCH_LIST_FULL_EN_1 = u"Cannot add more than 3 stock.";
inline constexpr std::u16string_view TXT_WATCH_LIST_FULL_EN_2 = u"Please delete a stock to add";
inline constexpr std::u16string_view TXT_WATCH_LIST_FULL_SC_1 = u"不能增加超过3只股票";
inline constexpr std::u16string_view TXT_WATCH_LIST_FULL_SC_2 = u"请删除一只股票";
inline constexpr std::u16string_view TXT_WATCH_LIST_FULL_TC_1 = u"不能增加超過3只股票";
inline constexpr std::u16string_view TXT_WATCH_LIST_FULL_TC_2 = u"請刪除一只股票";
inline constexpr std::u16string_view TXT_STOCK_FILTERED_EN_1 = u"Stock found but is filtered,";
inline constexpr std::u16string_view TXT_STOCK_FILTERED_EN_2 = u"please remove filter to see stock";
inline constexpr std::u16string_view TXT_STOCK_FILTERED_SC_1 = u"所搜寻的股票被过滤";
inline constexpr std::u16string_view TXT_STOCK_FILTERED_SC_2 = u"请先重置过滤设定";
inline constexpr std::u16string_view TXT_STOCK_FILTERED_TC_1 = u"所搜尋的股票被過濾";
inline constexpr std::u16string_view TXT_STOCK_FILTERED_TC_2 = u"請先重置過濾設定";
// The dots are three ASCII periods, not one ellipsis character, in every form.
inline constexpr std::u16string_view TXT_LOADING_EN = u"Loading...";
inline constexpr std::u16string_view TXT_LOADING_SC = u"载入中...";
inline constexpr std::u16string_view TXT_LOADING_TC = u"載入中...";
inline constexpr std::u16string_view TXT_UPDATE_SC = u"更新";
inline constexpr std::u16string_view TXT_UPDATE_TC = u"更新";
inline constexpr std::u16string_view TXT_PICK_CATEGORY_SC = u"拣选类别";
inline constexpr std::u16string_view TXT_PICK_CATEGORY_TC = u"揀選類別";
inline constexpr std::u16string_view TXT_LANGUAGE_SC = u"语言";
inline constexpr std::u16string_view TXT_LANGUAGE_TC = u"語言";

// Texts of a proxy's error page: an answer holding one of them has failed.
inline constexpr std::u16string_view TXT_PROXY_URL_NOT_RETRIEVED = u"The requested URL could not be retrieved";
inline constexpr std::u16string_view TXT_PROXY_CONNECTION_REFUSED = u"Connection refused";
inline constexpr std::u16string_view TXT_PROXY_TRY_AGAIN = u"Please try the request again";

// Logon-token answers of the service.
inline constexpr std::u16string_view TXT_INVALID_LOGON_TOKEN = u"invalid logon token";
// Only the third answer starts with a capital, so any exact comparison with these texts has to
// keep the capitals as written.
inline constexpr std::u16string_view TXT_LOGON_TOKEN_EXPIRED = u"logon token expired";
inline constexpr std::u16string_view TXT_NO_LOGON_TOKEN = u"No logon token found";

// User-interface texts of the update dialog and the last screens.
inline constexpr std::u16string_view TXT_UPDATE_AVAILABLE_EN = u"Latest version update is available";
// From here each message lists TC before SC, the reverse of the order above.
inline constexpr std::u16string_view TXT_UPDATE_AVAILABLE_TC = u"最新版本現已推出";
inline constexpr std::u16string_view TXT_UPDATE_AVAILABLE_SC = u"最新版本现已推出";
// The question ends in " ? " with a blank on each side in all three forms.
inline constexpr std::u16string_view TXT_DOWNLOAD_NOW_EN = u"Do you download now ? ";
inline constexpr std::u16string_view TXT_DOWNLOAD_NOW_TC = u"現在是否下載 ? ";
inline constexpr std::u16string_view TXT_DOWNLOAD_NOW_SC = u"现在是否下载 ? ";
// EN is split over two lines here while TC and SC are single lines.
inline constexpr std::u16string_view TXT_SELECT_STOCK_FIRST_EN_1 = u"Please select a stock from";
inline constexpr std::u16string_view TXT_SELECT_STOCK_FIRST_EN_2 = u"watch list first";
inline constexpr std::u16string_view TXT_SELECT_STOCK_FIRST_TC = u"請先在監察表選擇股票";
inline constexpr std::u16string_view TXT_SELECT_STOCK_FIRST_SC = u"请先在监察表选择股票";
inline constexpr std::u16string_view TXT_VERSION_UNSUPPORTED_EN = u"Your version is not supported. Please download latest version now";
inline constexpr std::u16string_view TXT_VERSION_UNSUPPORTED_TC = u"服務器已不能支持你的客戶端版本, 請下載最新版本使用";
inline constexpr std::u16string_view TXT_VERSION_UNSUPPORTED_SC = u"服务器已不能支持你的客户端版本, 请下载最新版本使用";
// Quit has the same TC and SC text, as Cancel does above.
inline constexpr std::u16string_view TXT_RETRY_EN = u"Retry";
inline constexpr std::u16string_view TXT_RETRY_TC = u"重試";
inline constexpr std::u16string_view TXT_RETRY_SC = u"重试";
inline constexpr std::u16string_view TXT_QUIT_EN = u"Quit";
inline constexpr std::u16string_view TXT_QUIT_TC = u"退出";
inline constexpr std::u16string_view TXT_QUIT_SC = u"退出";

}  // namespace Constants
