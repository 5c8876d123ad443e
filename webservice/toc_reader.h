#pragma once
#include <map>
#include <optional>
#include <string>

#include "webservice/document_records.h"
#include "webservice/http_requests.h"
#include "webservice/json_value.h"

// The table of contents: data-set groups by their normalised key.

// The one key of a data set from the table of contents on (saved views, tabs,
// Config.txt, its address): the normalised file name without any white space
// (platform::IsWideSpace), so Config.txt keeps it as one word and gives it back
// unchanged.
std::u16string DataSetKey(const std::u16string& name);

using TocGroupMap = std::map<std::u16string, TocGroupRecord>;

// Reads the two trees of the table of contents into `groups`: `raw` parsed from
// the answer as it came (member names and English texts), `stripped` from its
// copy without any white space (the Chinese texts of the member at the same
// position). Root members whose normalised name holds "group" are groups; in
// a group "title", "intro_page" and members holding "dataset"; in a data set
// "name" and "title". Names and stored texts are normalised (NormaliseTocText);
// a data set's "name" becomes its DataSetKey.
// Existing records are updated field by field; nothing is removed. Never fails.
void ReadTocTrees(JsonValue& raw, JsonValue& stripped, TocGroupMap& groups);

// The whole reading of a downloaded table of contents: the failed-answer rule
// on the raw text, validity of the stripped copy, both parses and ReadTocTrees.
// An accepted answer replaces `groups` whole; a rejected one leaves it as it was.
// Returns the name of the data set to load first (the first data set, in key
// order, of the first group in key order), or nothing when the answer is
// rejected: failed, not valid JSON, no group, or a first group without a data set.
std::optional<std::u16string> ReadTableOfContents(const TrimmedText& answer, TocGroupMap& groups);
