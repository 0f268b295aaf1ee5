#pragma once
// The content packer: reads every content folder (the top-level content/ and each src/**/content/) and every
// screen layout (src/**/ui/*.xml), checks them, and writes the asset packages, the manifest package and the three
// file lists into one output folder, laid out as the shipped content that the client opens.
//
// Nothing is written when any input is bad; every problem is reported with its file and line.

#include <filesystem>
#include <string>
#include <vector>

namespace pack {

struct PackOptions {
    std::filesystem::path sourceRoot;  // the checkout: holds content/ and src/
    std::filesystem::path out;
};

struct PackReport {
    std::vector<std::string> problems;
    int assets = 0;
    int packages = 0;
    bool ok() const { return problems.empty(); }
};

PackReport runPack(const PackOptions& options);

// Where the packer puts what it builds from the content conventions.
inline constexpr const char* kDataRoot = "Assets/GameRes/Dat/";
inline constexpr const char* kEnglishTable = "Assets/GameRes/Dat/cfg/lang/cfg_lang_en.csv";
inline constexpr const char* kRedDotTable = "Assets/GameRes/Dat/cfg/cfg_red_dot_tree.csv";
inline constexpr const char* kTemplateFileList = "Assets/GameRes/Dat/file/FileList.bytes";
inline constexpr const char* kSpineFileList = "Assets/GameRes/Dat/file/SpineFileList.bytes";
inline constexpr const char* kPicturesFileList = "Assets/GameRes/Dat/file/PicturesFileList.bytes";
inline constexpr const char* kLowSpineFolder = "Assets/GameRes/SpineObjectTemplates@/Low/";

}  // namespace pack
