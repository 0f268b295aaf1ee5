#pragma once
// Writes small config tables into a loose content folder and points the asset loader at it; texts read as in an
// English client.

#include <string>

#include "framework/assets/tests/LooseTables.h"
#include "framework/ui/tests/ShotKit.h"

struct ItemTables : testcontent::LooseTables {
    ItemTables() : LooseTables("item") { shotkit::useEnglishTexts(); }
};
