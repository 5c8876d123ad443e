#pragma once
#include <array>
#include <map>
#include <string>

// The records that the readers of the web service's documents fill: the
// table of contents (groups and their data sets) and the header of one data
// set (title, legends, categories, string table). Plain values: copies are
// deep, and nothing here knows the application object that keeps them.

// Language ids of the user interface.
enum Language : int { LANGUAGE_ENGLISH = 0, LANGUAGE_CHINESE_T = 1, LANGUAGE_CHINESE_S = 2 };

// One text in the three interface languages (JSON members "english",
// "tchinese" and "schinese").
struct LocalizedText {
    std::u16string m_English;
    std::u16string m_TChinese;
    std::u16string m_SChinese;

    // The text of a language id; any id but the two Chinese ones is English.
    const std::u16string& ForLanguage(int language) const
    {
        if (language == LANGUAGE_CHINESE_T) return m_TChinese;
        if (language == LANGUAGE_CHINESE_S) return m_SChinese;
        return m_English;
    }
};

// The "legends" block of a data set. Each legend is its "title" (index 0)
// followed by its "range" texts "1", "2" (and "3" for the inner colour only).
struct LegendSet {
    std::array<LocalizedText, 4> m_InnerColourLegend; // "innercolor"
    std::array<LocalizedText, 3> m_OuterColourLegend; // "outercolor"
    std::array<LocalizedText, 3> m_SizeLegend;        // "size"
    std::array<LocalizedText, 3> m_DistanceLegend;    // "distance"
    std::array<LocalizedText, 3> m_VelocityLegend;    // "velocity"
};

// The "properties" of one data set, kept under the data set's name.
struct TradingViewRecord {
    LegendSet m_Legends;
    std::u16string m_Id;                                      // the document's own "id"
    LocalizedText m_Title;                                    // "title"
    std::map<std::u16string, LocalizedText> m_CategoryTitles; // "categories": key -> name
    std::map<std::u16string, LocalizedText> m_StringTable;    // "stringtable"
    std::u16string m_LastUpdated;                             // "last_updated"
};

// One data set of a table-of-contents group.
struct TocDataSetEntry {
    std::u16string m_Name; // "name": the data set's file name
    LocalizedText m_Title;  // "title"
};

// One group of the table of contents, kept under the group's key.
struct TocGroupRecord {
    LocalizedText m_Title;     // "title"
    LocalizedText m_IntroPage; // "intro_page": per language the path of the group's picture
    std::map<std::u16string, TocDataSetEntry> m_DataSets; // by data-set key
};
