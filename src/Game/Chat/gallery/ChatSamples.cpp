// Gallery sample of the chat page: the sample player's world channel as the login left it.
#include "Game/Chat/ui/ChatUIScene.h"
#include "framework/ui/GallerySample.h"

GALLERY_SAMPLE(ChatUIScene) { ChatUIScene::Open(); }
