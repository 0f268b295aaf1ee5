#pragma once
// The face frames the player owns, each with a viewed flag that drives the new-frame red dot, and the two
// frame requests. The frame worn is `User::face_frame_id`.
//
// Screens attach to `observer` while shown: OBSERVER_FACE_FRAME_DATA_UPDATE when the owned list or a viewed
// flag changed on the server's word, OBSERVER_FACE_FRAME_CHANGE when the worn frame changed.

#include <cstdint>
#include <vector>

#include "CommonProtocol.pb.h"
#include "engine/core/Object.h"
#include "engine/util/OrderedMap.h"
#include "framework/core/Observer.h"
#include "framework/core/Singleton.h"

class FaceFrameManager : public Singleton<FaceFrameManager>, public engine::Object {
  public:
    static constexpr int OBSERVER_FACE_FRAME_DATA_UPDATE = 1;
    static constexpr int OBSERVER_FACE_FRAME_CHANGE = 2;

    Observer observer;

    // Replaces the owned list (user-data reply); fires nothing. A refused or absent result is ignored.
    void OnGetInfo(const ProtoMessage::MsgFaceFrameResult* result);
    // Adds or replaces the frames named (sync block), then fires OBSERVER_FACE_FRAME_DATA_UPDATE.
    void SyncData(const ProtoMessage::MsgFaceFrameResult* result);

    std::vector<ProtoMessage::MsgFaceFrameInfo> GetFaceFrames() const;
    int32_t GetCount(int32_t frame_id) const { return _head_frame_maps.contains(frame_id) ? 1 : 0; }
    bool IsNew(int32_t frame_id) const;
    bool RedPoint() const;

    // Marks an owned new frame as viewed at once, then tells the server; a viewed frame sends nothing.
    void ReuqestCloseFaceFrameRedPoint(int32_t frame_id);
    // The worn frame changes only after the server agrees.
    void RequestChangeFaceFrame(int32_t frame_id);

  private:
    void onRedPointClosed(const ProtoMessage::MsgResultCodeOnly&);
    engine::OrderedMap<int32_t, ProtoMessage::MsgFaceFrameInfo> _head_frame_maps;
};
