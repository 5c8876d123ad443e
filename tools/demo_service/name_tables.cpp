/*
 * Holds the fixed texts from which sample company names and their categories are built, each in
 * English, traditional and simplified Chinese. Each table is a function-local static that is built
 * on first call and then shared by reference. A name joins a prefix, a business word and a suffix,
 * and the business word's category key names an entry of the category table.
 */
#include "tools/demo_service/name_tables.h"

namespace demo_service {

// Keys are the strings the stocks carry; the last entry, the blue-chip category, is the only one
// that no business word maps to.
const std::vector<CategoryEntry>& Categories() {
  // Initialisation of a function-local static runs once even when first calls race, so every
  // caller sees the same table.
  static const std::vector<CategoryEntry> table = {
      {"finance", {"Finance", "金融", "金融"}},
      {"property", {"Property", "地產", "地产"}},
      {"tech", {"Technology", "科技", "科技"}},
      {"energy", {"Energy", "能源", "能源"}},
      {"consumer", {"Consumer", "消費", "消费"}},
      {"industrial", {"Industrial", "工業", "工业"}},
      {"utilities", {"Utilities", "公用事業", "公用事业"}},
      {"telecom", {"Telecom and Media", "電訊及傳媒", "电讯及传媒"}},
      {"healthcare", {"Healthcare", "醫療保健", "医疗保健"}},
      {"materials", {"Materials", "原材料", "原材料"}},
      {kBlueChipCategory, {"Blue Chips", "藍籌股", "蓝筹股"}},
  };
  return table;
}

// 32 prefixes; an English prefix may hold a blank, as "Great Wall" does.
const std::vector<LocalizedText>& NamePrefixes() {
  static const std::vector<LocalizedText> table = {
      {"Golden", "金", "金"},           {"Dragon", "龍", "龙"},
      {"Pacific", "太平洋", "太平洋"},  {"Orient", "東方", "东方"},
      {"Harbour", "海港", "海港"},      {"Jade", "翡翠", "翡翠"},
      {"Phoenix", "鳳凰", "凤凰"},      {"Pearl", "明珠", "明珠"},
      {"Summit", "高峰", "高峰"},       {"Lotus", "蓮花", "莲花"},
      {"Silver", "白銀", "白银"},       {"Great Wall", "長城", "长城"},
      {"Star", "星辰", "星辰"},         {"Horizon", "遠景", "远景"},
      {"Crystal", "水晶", "水晶"},      {"Evergreen", "長青", "长青"},
      {"Victory", "凱旋", "凯旋"},      {"Unity", "聯合", "联合"},
      {"Bright", "光明", "光明"},       {"Sunrise", "旭日", "旭日"},
      {"Ocean", "海洋", "海洋"},        {"Mountain", "高山", "高山"},
      {"River", "江河", "江河"},        {"Crown", "皇冠", "皇冠"},
      {"Fortune", "富貴", "富贵"},      {"Heritage", "傳承", "传承"},
      {"Prosper", "興盛", "兴盛"},      {"Crimson", "赤紅", "赤红"},
      {"Azure", "蔚藍", "蔚蓝"},        {"Imperial", "帝國", "帝国"},
      {"Kowloon", "九龍", "九龙"},      {"Lion", "雄獅", "雄狮"},
  };
  return table;
}

// 36 words, each category key spelled as in the category table; every category but blue chips has
// at least three words, industrial the most with five.
const std::vector<BusinessWord>& BusinessWords() {
  static const std::vector<BusinessWord> table = {
      {{"Bank", "銀行", "银行"}, "finance"},
      {{"Insurance", "保險", "保险"}, "finance"},
      {{"Securities", "證券", "证券"}, "finance"},
      {{"Finance", "金融", "金融"}, "finance"},
      {{"Properties", "地產", "地产"}, "property"},
      {{"Land", "置地", "置地"}, "property"},
      {{"Estates", "物業", "物业"}, "property"},
      {{"Technology", "科技", "科技"}, "tech"},
      {{"Software", "軟件", "软件"}, "tech"},
      {{"Electronics", "電子", "电子"}, "tech"},
      {{"Semicon", "半導體", "半导体"}, "tech"},
      {{"Energy", "能源", "能源"}, "energy"},
      {{"Oil", "石油", "石油"}, "energy"},
      {{"Solar", "太陽能", "太阳能"}, "energy"},
      {{"Foods", "食品", "食品"}, "consumer"},
      {{"Retail", "零售", "零售"}, "consumer"},
      {{"Hotels", "酒店", "酒店"}, "consumer"},
      {{"Textiles", "紡織", "纺织"}, "consumer"},
      {{"Motors", "汽車", "汽车"}, "industrial"},
      {{"Shipping", "航運", "航运"}, "industrial"},
      {{"Logistics", "物流", "物流"}, "industrial"},
      {{"Airlines", "航空", "航空"}, "industrial"},
      {{"Holdings", "控股", "控股"}, "industrial"},
      {{"Power", "電力", "电力"}, "utilities"},
      {{"Gas", "煤氣", "煤气"}, "utilities"},
      {{"Water", "水務", "水务"}, "utilities"},
      {{"Telecom", "電訊", "电讯"}, "telecom"},
      {{"Media", "傳媒", "传媒"}, "telecom"},
      {{"Mobile", "移動", "移动"}, "telecom"},
      {{"Pharma", "製藥", "制药"}, "healthcare"},
      {{"Health", "健康", "健康"}, "healthcare"},
      {{"Biotech", "生物科技", "生物科技"}, "healthcare"},
      {{"Steel", "鋼鐵", "钢铁"}, "materials"},
      {{"Mining", "礦業", "矿业"}, "materials"},
      {{"Chemicals", "化工", "化工"}, "materials"},
      {{"Cement", "水泥", "水泥"}, "materials"},
  };
  return table;
}

// The first, empty entry lets a name end without a suffix; the English suffixes start with a blank
// because they follow the business word directly, while the Chinese ones join without one.
const std::vector<LocalizedText>& NameSuffixes() {
  static const std::vector<LocalizedText> table = {
      {"", "", ""},
      {" Group", "集團", "集团"},
      {" Intl", "國際", "国际"},
      {" Ltd", "有限公司", "有限公司"},
      {" Corp", "企業", "企业"},
      {" Co", "公司", "公司"},
  };
  return table;
}

}  // namespace demo_service
