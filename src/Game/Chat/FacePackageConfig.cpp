/*
 * Fills a face package from its table row, splits its picture names at '|' and builds the .png
 * path of a single name.
 */
#include "Game/Chat/FacePackageConfig.h"

#include "framework/core/TextSplit.h"

void FacePackageConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, fid, _name, include_image, is_common, _desc);
}

std::vector<std::string> FacePackageConfig::images() const { return Tavrel::splitText(include_image, '|'); }

std::string FacePackageConfig::facePath(std::string_view image_name) {
    return std::string(kFaceFolder) + std::string(image_name) + ".png";
}

template class Tavrel::ConfigSingleton<FacePackageConfigManager>;
