"""Words that are part of the pictures: the bottom bar, the controls pages of the help screen, the splash
pictures and the terms and conditions ("1.png" to "4.png"). Languages: "en", "tc" (Traditional Chinese),
"sc" (Simplified Chinese)."""

PRODUCT = "Kavlen-qx"
COMPANY = "VELTRANO"
COMPANY_TC = "翠峰數碼"
COMPANY_SC = "翠峰数码"

# Bottom bar: captions in the order of their hit areas from left to right.
BOTTOM_BAR = {
    "en": ["Update", "Controls", "Categories", "Import Market Data", "Close"],
    "tc": ["更新", "控制", "類別", "加入其他市場", "關閉"],
    "sc": ["更新", "控制", "类别", "加入其他市场", "关闭"],
}

# Controls page of the help screen (page 0).
CONTROLS = {
    "en": {
        "title": "Using Kavlen-qx",
        "mouse": "Mouse",
        "mouse_rows": [
            ("Drag", "Move the view"),
            ("Wheel", "Zoom in and out"),
            ("Double-click", "Reset the zoom"),
            ("Click a planet", "Select the stock and show its details"),
            ("Click empty space", "Clear the selection"),
        ],
        "keys": "Keyboard",
        "key_rows": [
            ("Arrow keys", "Move the view"),
            ("+  and  \u2212", "Zoom in and out"),
            ("Tab", "Next page in Help and Information"),
            ("Enter", "Close a message"),
        ],
        "panels": "Panels",
        "panel_rows": [
            ("Left panel", "Filter by core colour, crust colour and direction; sliders for smallest size, "
                           "nearest orbit and speed"),
            ("Right panel", "Stock details and a watch list of up to three stocks; More Details opens the "
                            "watch page"),
            ("Top bar", "Search by stock code or name, information, help and market tabs"),
            ("Bottom bar", "Update, Controls (language), Categories, Import Market Data, Close"),
            ("Edge arrows", "Fold and unfold the panels"),
        ],
        "planets": "Planets",
        "planet_text": "Every planet is a stock. Its core and crust colours, its size, its distance from the "
                       "centre and its speed come from the stock's values; the legends of the left panel "
                       "explain them.",
        "core": "Core",
        "crust": "Crust",
    },
    "tc": {
        "title": "Kavlen-qx 操作說明",
        "mouse": "滑鼠",
        "mouse_rows": [
            ("拖曳", "移動視圖"),
            ("滾輪", "放大及縮小"),
            ("雙擊", "重設縮放"),
            ("點選行星", "選取股票並顯示資料"),
            ("點選空白處", "取消選取"),
        ],
        "keys": "鍵盤",
        "key_rows": [
            ("方向鍵", "移動視圖"),
            ("+  及  \u2212", "放大及縮小"),
            ("Tab", "說明及資料頁的下一頁"),
            ("Enter", "關閉訊息"),
        ],
        "panels": "面板",
        "panel_rows": [
            ("左方面板", "按核心顏色、外殼顏色及運行方向篩選；滑桿設定最小大小、最近軌道及速度"),
            ("右方面板", "股份資料及最多三隻股票的監察表；「詳細監察表」開啟監察頁"),
            ("頂部", "以股票代號或名稱搜尋、資料、說明及市場分頁"),
            ("底部", "更新、控制（語言）、類別、加入其他市場、關閉"),
            ("邊緣箭咀", "收起及展開面板"),
        ],
        "planets": "行星",
        "planet_text": "每個行星代表一隻股票：核心及外殼顏色、大小、與中心的距離及運行速度均來自股票的數值，"
                       "左方面板的圖例會加以說明。",
        "core": "核心",
        "crust": "外殼",
    },
    "sc": {
        "title": "Kavlen-qx 操作说明",
        "mouse": "鼠标",
        "mouse_rows": [
            ("拖动", "移动视图"),
            ("滚轮", "放大及缩小"),
            ("双击", "重设缩放"),
            ("点选行星", "选取股票并显示资料"),
            ("点选空白处", "取消选取"),
        ],
        "keys": "键盘",
        "key_rows": [
            ("方向键", "移动视图"),
            ("+  及  \u2212", "放大及缩小"),
            ("Tab", "说明及资料页的下一页"),
            ("Enter", "关闭信息"),
        ],
        "panels": "面板",
        "panel_rows": [
            ("左方面板", "按核心颜色、外壳颜色及运行方向筛选；滑杆设定最小大小、最近轨道及速度"),
            ("右方面板", "股份资料及最多三只股票的监察表；“详细监察表”打开监察页"),
            ("顶部", "以股票代号或名称搜寻、资料、说明及市场分页"),
            ("底部", "更新、控制（语言）、类别、加入其他市场、关闭"),
            ("边缘箭头", "收起及展开面板"),
        ],
        "planets": "行星",
        "planet_text": "每个行星代表一只股票：核心及外壳颜色、大小、与中心的距离及运行速度均来自股票的数值，"
                       "左方面板的图例会加以说明。",
        "core": "核心",
        "crust": "外壳",
    },
}

# Splash pictures.
SPLASH_1 = {"presents": "presents", "line": "Market visualisation software"}
SPLASH_2 = {
    "tagline": "The stock market as an orbit scene",
    "tagline_tc": "以星體軌道展現股票市場",
    "copyright": "\u00a9 Veltrano. All rights reserved.",
}

# Terms and conditions ("1.png" to "4.png", the help screen's copyright page). Lines starting with "# " are headings.
TERMS_TITLE = "Terms and Conditions of Use"
TERMS_SUBTITLE = "Kavlen-qx market orbit client"
TERMS = """\
These terms govern your use of Kavlen-qx (the "Program"), the market visualisation client published by Veltrano ("we", "us"). By installing, starting or using the Program you accept these terms. If you do not accept them, do not use the Program.
# 1. What the Program does
The Program downloads market data sets, delayed quotes, price charts, commentary and advertising content from Veltrano's web service and shows them as an animated orbit scene, in which every stock is drawn as a planet. The size, distance, speed and colours of a planet are derived from the values in the data set; they are a visual aid and not a measurement.
# 2. Information only
Everything the Program shows is general information. Nothing in it is an offer, a solicitation, a recommendation or advice to buy, sell or hold any security or other financial product, or to follow any trading strategy. You alone decide about your investments; seek independent professional advice where you need it.
# 3. Delayed and third-party data
Quotes shown on the watch page are delayed and may differ from the prices at which trades can be made. Market data, company information, logos, commentary and advertisements are supplied by exchanges, data vendors and other third parties. We do not warrant that any of this content is accurate, complete, timely or fit for a particular purpose, and the owners of the content keep all rights in it.
# 4. Availability
The web service may be interrupted, changed or withdrawn at any time, with or without notice, for maintenance, for reasons beyond our control or for any other reason. The Program tells you when it cannot reach the service; it does not guarantee that a connection or a data set will be available when you need it.
# 5. Your licence
We grant you a personal, non-exclusive and non-transferable licence to install and use the Program on computers that you own or control, together with a valid service account. You may not sell, rent, lend or sublicense the Program, remove any notice from it, or use it to build a competing service or to redistribute the content it shows.
# 6. Acceptable use
You may not use the Program in a way that could damage, overload or impair the web service, try to reach data or accounts that are not yours, run automated requests against the service outside the Program's normal operation, or show the content to the public as if it were your own publication.
# 7. Your account
Access to the web service needs the account name, password and content key that your organisation receives from us. Keep them confidential, store them only in the settings file or environment that the Program reads, and tell us at once if you believe they have been disclosed. You are responsible for all use made of your account.
# 8. Data kept on your computer
The Program stores your language choice and the watch lists of your data sets in the file Config.txt in its working folder. It sends the service your account details when it logs on and the access token it receives with every later request. It does not collect any other personal data.
# 9. Updates
When you log on, the Program asks the service which versions are supported. If a newer version is offered, you may choose to install it; if your version is no longer supported, the Program opens the update address in your browser and closes. Updates are provided under these terms.
# 10. Limitation of liability
To the extent permitted by law, we are not liable for any loss or damage arising from the use of, or the inability to use, the Program or the content it shows, including trading losses, lost profits and lost data, even if we were told that such loss was possible. Where our liability cannot be excluded it is limited to the fees you paid for the service in the twelve months before the claim.
# 11. Ending your use
You may stop using the Program at any time by uninstalling it. We may end your licence if you break these terms or if your organisation's service agreement ends. Sections 2, 3, 10 and 12 continue to apply after your licence ends.
# 12. General
These terms are the whole agreement between you and us about the Program and replace any earlier understanding. If a court finds any part of them unenforceable, the rest remains in force. We may change these terms by publishing a new version with an update of the Program; continued use after the change means that you accept the new terms.
# 13. Third-party components
The Program contains software libraries and fonts of other authors, each used under its own licence. Those licences, not these terms, govern the components concerned, and nothing in these terms limits the rights they give you.
Questions about these terms can be sent to Veltrano through the support contact named in your service agreement.
"""
