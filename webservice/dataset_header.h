#pragma once
#include "webservice/document_records.h"
#include "webservice/json_value.h"

// Reads a data set's "properties" object into a fresh record: "id", "title",
// "legends" (groups "innercolor", "outercolor", "size", "distance",
// "velocity", each with "title" and "range" "1", "2", and "3" for the inner
// colour only), "categories" (each key starts from three empty texts),
// "stringtable" (a repeated key keeps the languages its later entry lacks) and
// "last_updated". Other members, and values of another kind than expected,
// set nothing. Never fails.
TradingViewRecord ReadDataSetHeader(JsonValue& properties);
