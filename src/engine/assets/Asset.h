#pragma once
// Loaded assets. A package (or a loose folder) owns what it loads; closing it destroys those assets, after which
// every holder sees `destroyed()` true and an empty payload instead of dangling memory.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetKind.h"

namespace engine {

class Texture;

class Asset {
  public:
    Asset(AssetKind kind, std::string name);
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    AssetKind kind() const { return kind_; }
    // A number unique among every asset made by this process.
    std::int64_t id() const { return id_; }
    // The asset's path as stored; audio clips are renamed to the name they were asked for.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    bool destroyed() const { return destroyed_; }
    // Frees the payload and marks the asset gone; called by the owner when it closes.
    void destroy();

  protected:
    virtual void releasePayload() = 0;

  private:
    AssetKind kind_;
    std::int64_t id_;
    std::string name_;
    bool destroyed_ = false;
};

using AssetPtr = std::shared_ptr<Asset>;

// Text, file lists, tables and any other opaque bytes.
class TextAsset : public Asset {
  public:
    static constexpr AssetKind Kind = AssetKind::Text;
    TextAsset(std::string name, std::string bytes)
        : Asset(AssetKind::Text, std::move(name)), bytes_(std::move(bytes)) {}
    const std::string& text() const { return bytes_; }

  protected:
    void releasePayload() override { std::string().swap(bytes_); }

  private:
    std::string bytes_;
};

// PNG bytes, with the size read from the PNG header.
class PictureAsset : public Asset {
  public:
    static constexpr AssetKind Kind = AssetKind::Picture;
    PictureAsset(std::string name, std::string png, int width, int height)
        : Asset(AssetKind::Picture, std::move(name)), png_(std::move(png)), width_(width), height_(height) {}
    const std::string& png() const { return png_; }
    int width() const { return width_; }
    int height() const { return height_; }
    ~PictureAsset() override;
    // The picture decoded, kept while the asset lives so that every screen showing it shares one texture
    // (engine::Texture::ofPicture decodes and keeps it). Once nothing else holds it, it may be let go to keep
    // the idle decoded pictures under their cap (engine/assets/DecodedPictures.h); null then.
    const std::shared_ptr<Texture>& decoded() const { return decoded_; }
    // The same, counted as a use, so that it is the last of the idle ones to go.
    std::shared_ptr<Texture> reuseDecoded();
    void keepDecoded(std::shared_ptr<Texture> texture);

  protected:
    void releasePayload() override;

  private:
    friend class DecodedPictures;
    std::string png_;
    std::shared_ptr<Texture> decoded_;
    int width_;
    int height_;
};

class FontAsset : public Asset {
  public:
    static constexpr AssetKind Kind = AssetKind::Font;
    FontAsset(std::string name, std::string bytes)
        : Asset(AssetKind::Font, std::move(name)), bytes_(std::move(bytes)) {}
    const std::string& bytes() const { return bytes_; }

  protected:
    void releasePayload() override { std::string().swap(bytes_); }

  private:
    std::string bytes_;
};

// A named shared material; drawing code maps the name to its shader set-up.
class MaterialAsset : public Asset {
  public:
    static constexpr AssetKind Kind = AssetKind::Material;
    MaterialAsset(std::string name, std::string material)
        : Asset(AssetKind::Material, std::move(name)), material_(std::move(material)) {}
    const std::string& material() const { return material_; }

  protected:
    void releasePayload() override {}

  private:
    std::string material_;
};

enum class AudioFormat : std::uint8_t { Wav, Ogg };

class AudioClipAsset : public Asset {
  public:
    static constexpr AssetKind Kind = AssetKind::Audio;
    AudioClipAsset(std::string name, std::string bytes, AudioFormat format)
        : Asset(AssetKind::Audio, std::move(name)), bytes_(std::move(bytes)), format_(format) {}
    const std::string& bytes() const { return bytes_; }
    AudioFormat format() const { return format_; }

  protected:
    void releasePayload() override { std::string().swap(bytes_); }

  private:
    std::string bytes_;
    AudioFormat format_;
};

// One component of a template node: its registered type name and its stored fields, in stored order.
struct TemplateComponent {
    std::string type;
    std::vector<std::pair<std::string, std::string>> fields;
    const std::string* field(std::string_view key) const;
};

struct TemplateNode {
    std::string name;
    bool active = true;
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
};

// A stored scene-object hierarchy, instantiated by cloning.
class TemplateAsset : public Asset {
  public:
    static constexpr AssetKind Kind = AssetKind::Template;
    TemplateAsset(std::string name, TemplateNode root)
        : Asset(AssetKind::Template, std::move(name)), root_(std::move(root)) {}
    const TemplateNode& root() const { return root_; }

  protected:
    void releasePayload() override { root_ = {}; }

  private:
    TemplateNode root_;
};

class ListAsset : public Asset {
  public:
    static constexpr AssetKind Kind = AssetKind::List;
    ListAsset(std::string name, std::vector<std::string> items)
        : Asset(AssetKind::List, std::move(name)), items_(std::move(items)) {}
    const std::vector<std::string>& items() const { return items_; }

  protected:
    void releasePayload() override { std::vector<std::string>().swap(items_); }

  private:
    std::vector<std::string> items_;
};

// Keys in stored order.
class MapAsset : public Asset {
  public:
    static constexpr AssetKind Kind = AssetKind::Map;
    using Entries = std::vector<std::pair<std::string, std::string>>;
    MapAsset(std::string name, Entries entries)
        : Asset(AssetKind::Map, std::move(name)), entries_(std::move(entries)) {}
    const Entries& entries() const { return entries_; }
    const std::string* find(std::string_view key) const;

  protected:
    void releasePayload() override { Entries().swap(entries_); }

  private:
    Entries entries_;
};

// For each package name, every package it needs, directly or through others, in load order.
class ManifestAsset : public Asset {
  public:
    static constexpr AssetKind Kind = AssetKind::Manifest;
    using Entries = std::vector<std::pair<std::string, std::vector<std::string>>>;
    ManifestAsset(std::string name, Entries entries)
        : Asset(AssetKind::Manifest, std::move(name)), entries_(std::move(entries)) {}
    const Entries& entries() const { return entries_; }
    // Empty for a package that the manifest does not know.
    std::vector<std::string> allDependencies(std::string_view package) const;

  protected:
    void releasePayload() override { Entries().swap(entries_); }

  private:
    Entries entries_;
};

// The stored name of the manifest asset inside the manifest package.
inline constexpr std::string_view kManifestAssetName = "AssetBundleManifest";

}  // namespace engine
