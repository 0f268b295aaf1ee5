// Gallery samples of the battle's dialogs.
#include "Game/Battle/ui/ZhandoutongjiUIDialog.h"
#include "Game/Common/gallery/SampleData.h"
#include "framework/ui/GallerySample.h"

GALLERY_SAMPLE(ZhandoutongjiUIDialog) {
    if (auto statistics = sample::arenaStatistics()) ZhandoutongjiUIDialog::Open(statistics);
}
