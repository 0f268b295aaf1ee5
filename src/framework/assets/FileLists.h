#pragma once
// The three asset file lists that the packer writes, read once on first use: the screen templates by short name,
// the skeletal models that have a low variant, and the pictures. One entry per line, empty lines ignored, spaces
// kept as they are.

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/util/OrderedMap.h"

namespace Tavrel {

class FileListBase {
  public:
    virtual ~FileListBase() = default;

  protected:
    // Reads the list now; call from the subclass constructor's body so that _OnRow is the subclass's.
    void read(const std::string& file_data_path, const std::string& class_name);
    virtual void _OnRow(const std::string& line) = 0;
};

class UIObjectTemplateFileList : public FileListBase {
  public:
    static constexpr const char* kPath = "Assets/GameRes/Dat/file/FileList.bytes";
    static UIObjectTemplateFileList& Instance();
    void ForEach(const std::function<void(const std::string& name, const std::string& path)>& visitor) const;
    std::optional<std::string> GetAssetPath(const std::string& name) const;

  protected:
    void _OnRow(const std::string& line) override;

  private:
    UIObjectTemplateFileList();
    engine::OrderedMap<std::string, std::string> _path_list;
};

class EntrySetFileList : public FileListBase {
  public:
    bool Contains(const std::string& path) const { return _path_list.count(path) > 0; }

  protected:
    void _OnRow(const std::string& line) override { _path_list.insert(line); }

  private:
    std::set<std::string> _path_list;
};

class SpineFileList : public EntrySetFileList {
  public:
    static constexpr const char* kPath = "Assets/GameRes/Dat/file/SpineFileList.bytes";
    static SpineFileList& Instance();

  private:
    SpineFileList();
};

class PicturesFileList : public EntrySetFileList {
  public:
    static constexpr const char* kPath = "Assets/GameRes/Dat/file/PicturesFileList.bytes";
    static PicturesFileList& Instance();

  private:
    PicturesFileList();
};

}  // namespace Tavrel
