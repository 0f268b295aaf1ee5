/*
 * Keeps the owned frames in a map by frame id, where the viewed flag of each entry decides the red
 * dot. OnGetInfo rebuilds the map from a full list, while SyncData merges single frames into it.
 * The two requests report back through the observer once the server has answered.
 */
#include "Game/Player/FaceFrameManager.h"

#include "Game/Player/User.h"
#include "framework/net/GameService.h"

namespace {
constexpr uint32_t kSuccess = 1;

// A null result counts as unusable, so callers may pass null for a block the message did not
// carry.
bool usable(const ProtoMessage::MsgFaceFrameResult* result) { return result && result->result_code() == kSuccess; }
}  // namespace

void FaceFrameManager::OnGetInfo(const ProtoMessage::MsgFaceFrameResult* result) {
    if (!usable(result)) return;
    // Cleared first, so a frame missing from the new list is no longer owned; SyncData leaves such
    // frames in place.
    _head_frame_maps.clear();
    for (const auto& info : result->face_frame_list()) _head_frame_maps[info.face_frame_id()] = info;
}

void FaceFrameManager::SyncData(const ProtoMessage::MsgFaceFrameResult* result) {
    if (!usable(result)) return;
    for (const auto& info : result->face_frame_list()) _head_frame_maps[info.face_frame_id()] = info;
    observer.update(OBSERVER_FACE_FRAME_DATA_UPDATE);
}

std::vector<ProtoMessage::MsgFaceFrameInfo> FaceFrameManager::GetFaceFrames() const {
    std::vector<ProtoMessage::MsgFaceFrameInfo> frames;
    for (const auto& [id, info] : _head_frame_maps) frames.push_back(info);
    return frames;
}

bool FaceFrameManager::IsNew(int32_t frame_id) const {
    const auto* info = _head_frame_maps.find(frame_id);
    return info && !info->is_view();
}

bool FaceFrameManager::RedPoint() const {
    for (const auto& [id, info] : _head_frame_maps)
        if (!info.is_view()) return true;
    return false;
}

void FaceFrameManager::ReuqestCloseFaceFrameRedPoint(int32_t frame_id) {
    auto* info = _head_frame_maps.find(frame_id);
    if (!info || info->is_view()) return;
    // Set before the request goes out, so a second call while the reply is pending returns above.
    info->set_is_view(true);
    GameService::HttpPost<ProtoMessage::MsgResultCodeOnly>(
        "lobby/out/close_face_frame_red_point", User::packHttpParam({{"face_frame_id", frame_id}}),
        {this, &FaceFrameManager::onRedPointClosed}, {}, false, false, true);
}

void FaceFrameManager::onRedPointClosed(const ProtoMessage::MsgResultCodeOnly&) {
    observer.update(OBSERVER_FACE_FRAME_DATA_UPDATE);
}

void FaceFrameManager::RequestChangeFaceFrame(int32_t frame_id) {
    GameService::HttpPost("lobby/out/change_face_frame", User::packHttpParam({{"face_frame_id", frame_id}}),
                          {this,
                           [this, frame_id] {
                               // The worn frame is stored before the event, so a listener that
                               // reads it gets the new one.
                               User::ResetFaceFrame(frame_id);
                               observer.update(OBSERVER_FACE_FRAME_CHANGE);
                           }},
                          {}, true, false, true);
}
